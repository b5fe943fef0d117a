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

} // namespace brelvane
