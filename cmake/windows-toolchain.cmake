# Cross-builds for 64-bit Windows with Debian's mingw-w64 (the POSIX thread model, which
# std::thread and Qt need). Used for Qt itself (scripts/windows-qt.sh) and for the program
# (the windows preset).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BRELVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BRELVANE_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRELVANE_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BRELVANE_MINGW_TRIPLE}-windres)

# Qt for Windows, built once by scripts/windows-qt.sh; its path comes with the preset.
set(BRELVANE_QT_WINDOWS_PREFIX "" CACHE PATH "Qt built for Windows (scripts/windows-qt.sh)")
set(CMAKE_FIND_ROOT_PATH /usr/${BRELVANE_MINGW_TRIPLE})
if(BRELVANE_QT_WINDOWS_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${BRELVANE_QT_WINDOWS_PREFIX})
    list(APPEND CMAKE_PREFIX_PATH ${BRELVANE_QT_WINDOWS_PREFIX})
endif()
# Programs run here (moc, rcc, wine); libraries, headers and packages are Windows ones.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host Qt of the same version provides moc, rcc and uic.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")

