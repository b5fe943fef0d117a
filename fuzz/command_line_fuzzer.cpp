// The command line read and answered in the terminal, for whole argument vectors: the input is
// the arguments after the program's name, each ended by a null byte as the kernel passes them,
// and decoded as the program decodes them. Whatever they are, the answer comes; a refusal is
// one line that begins with an argument as typed; a draw or the odds given are within the
// limits and are what the windows give for the same values in their boxes.

#include "app/messages.h"
#include "app/terminal.h"
#include "fuzz_input.h"
#include "logic/clipboard_text.h"
#include "logic/draw_limits.h"
#include "logic/number_text.h"
#include "logic/odds.h"
#include "platform/random_generator.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sanitizer/asan_interface.h>
#include <string>

namespace {

using namespace brelvane;
using namespace Qt::StringLiterals;

constexpr float TimeOfDay = 1234.5F;
constexpr std::uint64_t Salt = 0x5eed;

// The arguments after the program's name, decoded as the program decodes them into one block of
// memory. A string of its own for each argument was most of what a run cost: a run has few
// other allocations, and an input may hold hundreds of arguments. Each argument starts on a
// granule of AddressSanitizer's shadow and the characters between two arguments are poisoned,
// so reading past an argument's end is caught, even by one character, where a string of its
// own would have given its terminating null.
class Arguments
{
  public:
    Arguments(const std::uint8_t *data, std::size_t size)
    {
        const auto *const begin = reinterpret_cast<const char *>(data);
        const auto *const end = begin + size;
        const auto count = static_cast<qsizetype>(std::count(begin, end, '\0') +
                                                  (size > 0 && end[-1] != '\0' ? 1 : 0));
        // An argument's characters never outnumber its bytes; each may need a granule more.
        block_.resize(static_cast<qsizetype>(size) + (count + 1) * CharsPerGranule);
        list_.reserve(count + 1);
        list_ << u"brelvane"_s;
        QChar *at = nextGranule(block_.data());
        for (const char *start = begin; start < end;) {
            const char *const stop = std::find(start, end, '\0');
            const QByteArrayView bytes(start, stop - start);
            QChar *const argumentEnd =
                std::all_of(start, stop, isAscii) ? widened(bytes, at) : decoded(bytes, at);
            list_ << QString::fromRawData(at, argumentEnd - at);
            QChar *const next = nextGranule(argumentEnd + 1);
            ASAN_POISON_MEMORY_REGION(argumentEnd, (next - argumentEnd) * sizeof(QChar));
            at = next;
            start = stop + 1;
        }
    }

    Arguments(const Arguments &) = delete;
    Arguments &operator=(const Arguments &) = delete;

    ~Arguments() { ASAN_UNPOISON_MEMORY_REGION(block_.data(), block_.size() * sizeof(QChar)); }

    // The program's name, then the arguments.
    const QStringList &list() const { return list_; }

  private:
    static constexpr std::size_t GranuleBytes = 8;
    static constexpr qsizetype CharsPerGranule = GranuleBytes / sizeof(QChar);

    static bool isAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

    // Bytes that all are ASCII decode to the same characters in every encoding the program
    // may meet: copied across.
    static QChar *widened(QByteArrayView bytes, QChar *at)
    {
        return std::transform(bytes.begin(), bytes.end(), at,
                              [](char byte) { return QChar(static_cast<char16_t>(byte)); });
    }

    // Others as the program decodes them.
    static QChar *decoded(QByteArrayView bytes, QChar *at)
    {
        const QString text = QString::fromLocal8Bit(bytes);
        return std::copy(text.cbegin(), text.cend(), at);
    }

    static QChar *nextGranule(QChar *from)
    {
        while (reinterpret_cast<std::uintptr_t>(from) % GranuleBytes != 0) {
            ++from;
        }
        return from;
    }

    QString block_;
    QStringList list_;
};

// The number the window reads from a box holding the text.
double boxValue(const QString &text)
{
    return LeadingValue(
        std::u16string_view(QStringView(text).utf16(), static_cast<std::size_t>(text.size())));
}

// A text as one of the arguments holds it: a whole argument or what follows its "=".
bool typedAsIs(const QString &text, const QStringList &arguments)
{
    return std::any_of(arguments.begin() + 1, arguments.end(), [&text](const QString &argument) {
        const qsizetype equals = argument.size() - text.size() - 1;
        return argument == text ||
               (equals >= 0 && argument.at(equals) == u'=' && argument.endsWith(text));
    });
}

// A character that ends a line or moves the cursor, which messages escape.
bool breaksTheLine(QChar character)
{
    const QChar::Category category = character.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

bool isOneLine(QStringView line)
{
    return std::none_of(line.begin(), line.end(), breaksTheLine);
}

// How many of a text's first characters a message shows as typed, before the first one it
// escapes; of the first eight at most, which tell most arguments apart.
qsizetype shownAsTyped(QStringView typed)
{
    const QStringView head = typed.first(std::min<qsizetype>(typed.size(), 8));
    return std::find_if(head.begin(), head.end(), breaksTheLine) - head.begin();
}

// Where the text ends in the line when the line shows it from the position given, as messages
// show what was typed, or -1. Only a text whose first characters are as typed there, followed
// by the backslash of an escape if one comes, is shown in full to be compared: escaping each
// argument would cost a run more than anything it checks. asTyped is shownAsTyped() of the text
// or of a longer one that begins with it.
qsizetype endOfShown(QStringView line, qsizetype at, QStringView typed, qsizetype asTyped)
{
    if (at > line.size()) {
        return -1;
    }
    const QStringView rest = line.sliced(at);
    asTyped = std::min(asTyped, typed.size());
    if (!rest.startsWith(typed.first(asTyped)) || (asTyped < std::min<qsizetype>(typed.size(), 8) &&
                                                   !rest.sliced(asTyped).startsWith(u'\\'))) {
        return -1;
    }
    const QString shown = messages::shown(typed.toString());
    return rest.startsWith(shown) ? at + shown.size() : -1;
}

// The line begins with an argument as typed: an option spelt as typed, before its "=", then a
// blank or a colon; or the option or argument quoted after the words that introduce it.
bool beginsWithTyped(const QString &line, const QStringList &arguments)
{
    const QString unknown = u"unknown option '"_s;
    const QString unexpected = u"unexpected argument '"_s;
    const auto followedBy = [&line](qsizetype end, QStringView after) {
        return end >= 0 && QStringView(line).sliced(end).startsWith(after);
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const qsizetype asTyped = shownAsTyped(argument);
        const qsizetype equals = argument.indexOf(u'=');
        const QStringView option =
            QStringView(argument).first(equals < 0 ? argument.size() : equals);
        const qsizetype optionEnd = endOfShown(line, 0, option, asTyped);
        if (followedBy(optionEnd, u" ") || followedBy(optionEnd, u":") ||
            (line.startsWith(unknown) &&
             followedBy(endOfShown(line, unknown.size(), option, asTyped), u"'")) ||
            (line.startsWith(unexpected) &&
             followedBy(endOfShown(line, unexpected.size(), argument, asTyped), u"'"))) {
            return true;
        }
    }
    return false;
}

void checkRefusal(const TerminalAnswer &answer, const QStringList &arguments)
{
    const QString start = u"brelvane: "_s;
    const QString end = u"\nTry 'brelvane --help' for more information.\n"_s;
    FUZZ_CHECK(answer.out.isEmpty());
    FUZZ_CHECK(answer.err.startsWith(start) && answer.err.endsWith(end));
    const QString line =
        answer.err.sliced(start.size(), answer.err.size() - start.size() - end.size());
    FUZZ_CHECK(isOneLine(line));
    FUZZ_CHECK(beginsWithTyped(line, arguments));
}

// The draw the main window makes with these values in its boxes and these choices made: the
// games on its rows, as Copy to Clipboard labels them.
QString windowsGames(const Invocation &invocation)
{
    const GivenArguments &given = invocation.given;
    DrawRequest request{};
    request.games = boxValue(given.last(Option::Games)->value);
    request.picks = boxValue(given.last(Option::Picks)->value);
    request.total = boxValue(given.last(Option::Total)->value);
    request.style = given.has(Option::Bonus) ? DrawStyle::Bonus : DrawStyle::Normal;
    request.favouriteChoice = FavouriteChoice::No;
    if (const GivenOption *const favourite = given.last(Option::Favourite)) {
        request.favouriteChoice = FavouriteChoice::Yes;
        request.favourite = boxValue(favourite->value);
    }
    // Choosing Bonus moves the window's mark to In Order Drawn and disables the other.
    request.order = given.has(Option::LowestFirst) && request.style == DrawStyle::Normal
                        ? ListOrder::LowestToHighest
                        : ListOrder::InOrderDrawn;
    FUZZ_CHECK(!DrawRefusalOf(request));

    RandomGenerator random(Salt);
    const ResultRows rows = Draw(request, random, TimeOfDay);
    const auto drawn = std::count_if(rows.begin(), rows.end(),
                                     [](const std::string &row) { return !row.empty(); });
    FUZZ_CHECK(drawn ==
               static_cast<std::ptrdiff_t>(std::min(limits::MaxGames, std::floor(request.games))));
    QString games = QString::fromStdString(
        ClipboardText(static_cast<double>(drawn), rows).value_or(std::string()));
    games.replace(u'\r', u'\n');
    return games.endsWith(u'\n') ? games : games + u'\n';
}

void checkDraw(const TerminalAnswer &answer, const Invocation &invocation,
               const QStringList &arguments)
{
    const GivenArguments &given = invocation.given;
    for (const Option option : {Option::Games, Option::Picks, Option::Total, Option::Favourite}) {
        if (const GivenOption *const value = given.last(option)) {
            FUZZ_CHECK(typedAsIs(value->value, arguments));
        }
    }
    FUZZ_CHECK(answer.out == windowsGames(invocation));
    const bool lowestFirstLeftOut = given.has(Option::Bonus) && given.has(Option::LowestFirst);
    FUZZ_CHECK(answer.err.isEmpty() != lowestFirstLeftOut);
    if (lowestFirstLeftOut) {
        // A note in one line, that begins with the option as typed.
        const QString start = u"brelvane: "_s;
        FUZZ_CHECK(answer.err.startsWith(start) && answer.err.endsWith(u'\n'));
        const QString line = answer.err.sliced(start.size()).chopped(1);
        FUZZ_CHECK(isOneLine(line) && beginsWithTyped(line, arguments));
    }
}

void checkOdds(const TerminalAnswer &answer, const Invocation &invocation,
               const QStringList &arguments)
{
    const QStringList &counts = invocation.given.positional;
    FUZZ_CHECK(counts.size() == 2 && typedAsIs(counts.at(0), arguments) &&
               typedAsIs(counts.at(1), arguments));
    // The window's calculator, given the same texts in its boxes.
    const double k = boxValue(counts.at(0));
    const double n = boxValue(counts.at(1));
    FUZZ_CHECK(k >= limits::MinPicks && k <= limits::MaxPicks && std::floor(k) == k);
    FUZZ_CHECK(n >= limits::MinTotal && n <= limits::MaxTotal && std::floor(n) == n && k <= n);
    const std::optional<std::string> odds = OddsText(k, n);
    FUZZ_CHECK(odds.has_value());
    FUZZ_CHECK(answer.out == QString::fromStdString(*odds).trimmed() + u'\n');
    FUZZ_CHECK(answer.err.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const Arguments commandLine(data, size);
    const QStringList &arguments = commandLine.list();
    const Invocation invocation = readCommandLine(arguments);
    RandomGenerator random(Salt);
    // The help is the same whatever else was typed: it is laid out once.
    static const TerminalAnswer help = [] {
        RandomGenerator unused;
        return terminalAnswer(readCommandLine({u"brelvane"_s, u"--help"_s}), unused, TimeOfDay);
    }();
    const TerminalAnswer answer = invocation.kind == Invocation::Kind::Help
                                      ? help
                                      : terminalAnswer(invocation, random, TimeOfDay);

    if (answer.status == 2) {
        checkRefusal(answer, arguments);
        return 0;
    }
    FUZZ_CHECK(answer.status == 0);
    switch (invocation.kind) {
    case Invocation::Kind::Windows:
        FUZZ_CHECK(answer.out.isEmpty() && answer.err.isEmpty());
        break;
    case Invocation::Kind::Help:
    case Invocation::Kind::Version:
        FUZZ_CHECK(answer.out.endsWith(u'\n') && answer.err.isEmpty());
        break;
    case Invocation::Kind::Draw:
        checkDraw(answer, invocation, arguments);
        break;
    case Invocation::Kind::Odds:
        checkOdds(answer, invocation, arguments);
        break;
    case Invocation::Kind::Mistake:
        FUZZ_CHECK(false);
    }
    return 0;
}
