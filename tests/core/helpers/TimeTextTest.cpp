/*
 * Checks the short clock text: seconds are padded to two digits and minutes are not, so 2h 7s
 * reads 2:0:07, and hours run on past a day.
 */
#include "core/helpers/TimeText.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(TimeTextTest, TheShortFormShowsHoursOnlyWhenThereAreSome) {
    const std::pair<std::chrono::seconds, const char*> cases[] = {{4min + 5s, "4:05"},    {59min + 5s, "59:05"},
                                                                  {1h + 5s, "1:0:05"},    {2h + 7s, "2:0:07"},
                                                                  {24h - 1s, "23:59:59"}, {24h, "24:0:00"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(TimeText::Short(time), text);
}
