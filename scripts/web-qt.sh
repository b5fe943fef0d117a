#!/usr/bin/env bash
# Builds Qt for WebAssembly from Debian's own qt6-base source with Debian's emscripten, once,
# into the same cache as Qt for Windows (scripts/qt-cache.sh), and prints the prefix it is
# installed in. Beside the prefix, emsdk/ is the small stand-in for an Emscripten SDK that Qt
# asks for: export EMSDK as that folder when building with this Qt.
set -euo pipefail

# shellcheck source=scripts/qt-cache.sh
source "$(dirname "$0")/qt-cache.sh"

# Core, Gui and Widgets, static (the only way Qt builds for the web), without threads (a page
# without cross-origin isolation has none), with OpenGL (Qt's web backing store paints with
# WebGL); none of the modules, plugins and image formats the program never loads, nor Qt Test
# (the page's tests drive the page itself). Built for size: a page downloads all of it, and its
# windows draw quickly enough without SIMD. The page was first built with this Qt alone, and
# the web benchmark's fixed baseline is a bare window built with it (--baseline): written out
# here as it was, so that it stays the same Qt whatever changes beside it.
baseline_options=(
    -DCMAKE_BUILD_TYPE=MinSizeRel
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_thread=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF
    -DFEATURE_zstd=OFF -DFEATURE_glib=OFF -DFEATURE_icu=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_testlib=OFF -DFEATURE_ico=OFF -DFEATURE_sse2=OFF
)
# What the page downloads and the program never uses, off: a static Qt links in whatever a
# QApplication might reach (file dialogs, item views, style sheets, the MIME database, ...). The
# program's windows are a main window with a menu bar, dialogs, labels, push and radio buttons
# in group boxes and its own text boxes, drawn in the Fusion style; accessibility stays, which
# the page's mirror reads. Some stay on, since Qt 6.4 does not build, or draws the windows
# otherwise, without them: the line edit (the styles draw every text box's frame as its panel),
# PNG (Fusion's group box frame is a picture), the message box and its button box, the scroll
# bars, sliders and scroll areas, the tool bar, check boxes, item models and views, the file
# system model, the MIME types, animations and regular expressions (switched off, Qt 6.4 asks
# for a system PCRE2).
unused_features=(
    # Widgets no window has, and what only they need.
    -DFEATURE_style_windows=OFF -DFEATURE_style_stylesheet=OFF -DFEATURE_effects=OFF
    -DFEATURE_listview=OFF -DFEATURE_treeview=OFF -DFEATURE_tableview=OFF
    -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_datetimeedit=OFF -DFEATURE_stackedwidget=OFF -DFEATURE_textbrowser=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_splitter=OFF -DFEATURE_formlayout=OFF
    -DFEATURE_lcdnumber=OFF -DFEATURE_spinbox=OFF -DFEATURE_tabbar=OFF -DFEATURE_tabwidget=OFF
    -DFEATURE_combobox=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF -DFEATURE_statusbar=OFF
    -DFEATURE_statustip=OFF -DFEATURE_progressbar=OFF -DFEATURE_dial=OFF
    -DFEATURE_scroller=OFF -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF
    -DFEATURE_textedit=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_rubberband=OFF
    -DFEATURE_tooltip=OFF -DFEATURE_sizegrip=OFF -DFEATURE_calendarwidget=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF -DFEATURE_inputdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_completer=OFF
    -DFEATURE_fscompleter=OFF -DFEATURE_undoview=OFF
    # Documents, images and models no window shows.
    -DFEATURE_texthtmlparser=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_cssparser=OFF
    -DFEATURE_pdf=OFF -DFEATURE_picture=OFF -DFEATURE_movie=OFF -DFEATURE_desktopservices=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_whatsthis=OFF -DFEATURE_undocommand=OFF
    -DFEATURE_validator=OFF -DFEATURE_standarditemmodel=OFF -DFEATURE_raster_64bit=OFF
    -DFEATURE_raster_fp=OFF -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF -DFEATURE_image_heuristic_mask=OFF -DFEATURE_image_text=OFF
    -DFEATURE_sessionmanager=OFF
    # Of Qt Core: the MIME database, XML, the Jalali and Hijri calendars, date parsing, the file
    # system watcher, gestures, and SHA-3 unrolled for speed.
    -DFEATURE_mimetype_database=OFF -DFEATURE_xmlstream=OFF -DFEATURE_sha3_fast=OFF
    -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_datetimeparser=OFF -DFEATURE_filesystemwatcher=OFF -DFEATURE_gestures=OFF
)
if [[ ${1:-} == --baseline ]]; then
    qt_options=("${baseline_options[@]}")
else
    qt_options=("${baseline_options[@]}" "${unused_features[@]}")
fi
qt_toolchain=(
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)

compiler=emscripten$(dpkg-query -W -f='${Version}' emscripten)
dir=$(qt_cache_dir web "${compiler//[^A-Za-z0-9.]/_}")

# Qt reads the SDK's .emscripten for the folder emcc and the CMake toolchain are in, relative
# to EMSDK: that folder here links to Debian's.
emsdk=$dir/emsdk
mkdir -p "$emsdk/upstream/emscripten"
ln -sfn /usr/bin/emcc "$emsdk/upstream/emscripten/emcc"
ln -sfn /usr/bin/em++ "$emsdk/upstream/emscripten/em++"
ln -sfn /usr/share/emscripten/cmake "$emsdk/upstream/emscripten/cmake"
echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$emsdk/.emscripten"
export EMSDK=$emsdk
# Emscripten's own scripts, run by node, find their parser (acorn) among Debian's modules.
export NODE_PATH=/usr/share/nodejs

qt_build_once "$dir"
