#pragma once

#include <QLatin1String>

// The design names by which the tests find the controls and menu items they use, named for
// what each control is. The tables that check a window against its design keep the design
// names themselves: there the name is what is checked.
namespace brelvane::testing::main_window {

inline constexpr QLatin1String GamesBox{"Text1"};
inline constexpr QLatin1String PicksBox{"Text2"};
inline constexpr QLatin1String TotalBox{"Text3"};
inline constexpr QLatin1String FavouriteBox{"Text19"};
inline constexpr QLatin1String SpareBox{"Text20"};
inline constexpr QLatin1String NormalOption{"Option1"};
inline constexpr QLatin1String BonusOption{"Option2"};
inline constexpr QLatin1String FavouriteYes{"Option3"};
inline constexpr QLatin1String FavouriteNo{"Option4"};
inline constexpr QLatin1String FavouriteLabel{"Label10"};
inline constexpr QLatin1String DrawButton{"Command1"};
inline constexpr QLatin1String ClearButton{"Command2"};
inline constexpr QLatin1String CopyButton{"Command3"};

inline constexpr QLatin1String CopyItem{"clip"};
inline constexpr QLatin1String LuckyNumberItem{"luk"};
inline constexpr QLatin1String ExitItem{"ex"};
inline constexpr QLatin1String InOrderDrawnItem{"iod"};
inline constexpr QLatin1String LowestToHighestItem{"lohi"};
inline constexpr QLatin1String CalculatorItem{"prob"};
inline constexpr QLatin1String QuickHelpItem{"qwelp"};
inline constexpr QLatin1String AboutItem{"abuot"};
inline constexpr QLatin1String DisclaimerItem{"dis"};

} // namespace brelvane::testing::main_window

namespace brelvane::testing::calculator {

inline constexpr QLatin1String WinningNumbersBox{"Text1"};
inline constexpr QLatin1String PossibleNumbersBox{"Text2"};
inline constexpr QLatin1String OddsBox{"Text3"};
inline constexpr QLatin1String CalculateButton{"Command1"};
inline constexpr QLatin1String ClearButton{"Command2"};

} // namespace brelvane::testing::calculator
