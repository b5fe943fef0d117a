#pragma once

namespace brelvane {

enum class DrawStyle
{
    Normal,
    Bonus
};
enum class FavouriteChoice
{
    Yes,
    No,
    Unchosen
};
enum class ListOrder
{
    InOrderDrawn,
    LowestToHighest
};

// The order a game is listed in: a Bonus game always in the order drawn, for its free last ball
// may repeat an earlier one.
constexpr ListOrder ListOrderFor(DrawStyle style, ListOrder asked)
{
    return style == DrawStyle::Bonus ? ListOrder::InOrderDrawn : asked;
}

} // namespace brelvane
