/*
 * Compares the text of the two row formats exactly. Sorted rows put a blank on both sides of each
 * number, so neighbours stand two blanks apart; rows in the order drawn put a blank before each
 * number and a comma between them. Without balls both give an empty row.
 */
#include "logic/listing.h"
#include "support/named_case.h"

#include <gtest/gtest.h>

namespace brelvane {
namespace {

struct ListingCase : testing::NamedCase
{
    BallSequence balls;
    double total;
    const char *row;
};

class LowestToHighestRowTest : public ::testing::TestWithParam<ListingCase>
{
};

TEST_P(LowestToHighestRowTest, ListsEveryBallAscendingWithATrailingBlank)
{
    // The row returned is a std::string, so this compares the characters and not the pointers.
    EXPECT_EQ(LowestToHighestRow(GetParam().balls, GetParam().total), GetParam().row);
}

// With a total of 7.5, a favourite of 7.5 lies above the whole part 7, and a listing that walked
// the whole numbers up to 7 would lose it. A repeated ball must likewise appear as often as it was
// drawn.
INSTANTIATE_TEST_SUITE_P(
    Games, LowestToHighestRowTest,
    ::testing::Values(ListingCase{"ThreeBalls", {33, 5, 12}, 49, " 5  12  33 "},
                      ListingCase{"WholePool", {3, 1, 2}, 3, " 1  2  3 "},
                      ListingCase{"TwelveTwoDigitBalls",
                                  {80, 11, 45, 23, 67, 10, 79, 34, 56, 12, 70, 41},
                                  80,
                                  " 10  11  12  23  34  41  45  56  67  70  79  80 "},
                      ListingCase{"RepeatedLastBallListedTwice", {9, 4, 9}, 49, " 4  9  9 "},
                      ListingCase{"NonWholeFavouriteKeepsItsPlace", {5, 7.5, 9}, 49, " 5  7.5  9 "},
                      ListingCase{"FavouriteEqualToNonWholeTotal", {7.5, 2, 7}, 7.5, " 2  7  7.5 "},
                      ListingCase{"NoBalls", {}, 49, ""}),
    testing::CaseName);

struct InOrderCase : testing::NamedCase
{
    BallSequence balls;
    const char *row;
};

class InOrderDrawnRowTest : public ::testing::TestWithParam<InOrderCase>
{
};

TEST_P(InOrderDrawnRowTest, SeparatesTheNumbersWithCommasAndEndsWithTheLast)
{
    EXPECT_EQ(InOrderDrawnRow(GetParam().balls), GetParam().row);
}

// The first row has 2 + 1 + 3 + 1 + 3 = 10 characters: " 5", a comma, " 12", a comma and " 33".
INSTANTIATE_TEST_SUITE_P(
    Games, InOrderDrawnRowTest,
    ::testing::Values(InOrderCase{"ThreeBallsMakeTenCharacters", {5, 12, 33}, " 5, 12, 33"},
                      InOrderCase{"TwelveBallsEndWithoutAComma",
                                  {80, 11, 45, 23, 67, 10, 79, 34, 56, 12, 70, 41},
                                  " 80, 11, 45, 23, 67, 10, 79, 34, 56, 12, 70, 41"},
                      InOrderCase{"NonWholeFavouriteKeepsItsFraction", {5, 7.5, 9}, " 5, 7.5, 9"},
                      InOrderCase{"RepeatedBonusBall", {9, 4, 9}, " 9, 4, 9"},
                      InOrderCase{"NoBalls", {}, ""}),
    testing::CaseName);

TEST(LowestToHighestRow, TwelveTwoDigitNumbersMakeFortyEightCharacters)
{
    const std::string row =
        LowestToHighestRow({80, 11, 45, 23, 67, 10, 79, 34, 56, 12, 70, 41}, 80);
    // Each number takes four characters, two digits and a blank on either side, and 12 times 4 is
    // 48.
    EXPECT_EQ(row.size(), 48U);
    EXPECT_EQ(row.find(','), std::string::npos);
    EXPECT_EQ(row.back(), ' ');
}

} // namespace
} // namespace brelvane
