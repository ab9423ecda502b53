// Whatever the writer can put in the save, the reader must take back: every field of every record at its extremes.
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>

#include "data/save/JsonFieldOnlyMapper.h"
#include "data/save/OptionalList.h"
#include "data/save/Records.h"
#include "meta/league/board/WeeklyCycle.h"
#include "support/ProfileTest.h"

namespace {

// NearZero is what a type has closest to nothing: 0, false, null or empty text, or the smallest
// negative fraction. Enumerations and dates have no such case and take their highest value.
enum class End { Lowest, Highest, NearZero };

// Every awkward kind of character: quotes, controls, the two ends of Unicode, and bytes that are not UTF-8 at all.
const std::string kAwkwardText = std::string("\"\\/\b\t\n\f\r\v\x01\x7F") + '\0' + "é😀\xEF\xBF\xBF\xFF\xC3";

// True for any instance of Wrapper, whatever it holds: mp_similar compares the templates, so int
// is just a placeholder.
template <class T, template <class...> class Wrapper>
constexpr bool kIs = boost::mp11::mp_similar<T, Wrapper<int>>::value;

// Picks the branch by type at compile time and recurses into containers and records. bool has to
// come before the integral branch, which would also accept it. A class that no branch knows and
// that is not described to Boost.Describe fails to compile instead of being skipped.
template <class T>
void Fill(T& value, End end) {
    if constexpr (std::is_same_v<T, bool>) {
        value = end == End::Highest;
    } else if constexpr (std::is_integral_v<T>) {
        value = end == End::Lowest    ? std::numeric_limits<T>::lowest()
                : end == End::Highest ? std::numeric_limits<T>::max()
                                      : T{0};
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations are read as int, whatever their type below.
        value =
            static_cast<T>(end == End::Lowest ? std::numeric_limits<int>::lowest() : std::numeric_limits<int>::max());
    } else if constexpr (std::is_floating_point_v<T>) {
        value = end == End::Lowest    ? std::numeric_limits<T>::lowest()
                : end == End::Highest ? std::numeric_limits<T>::max()
                                      : -std::numeric_limits<T>::denorm_min();
    } else if constexpr (std::is_same_v<T, NullableText>) {
        value = end == End::NearZero ? NullableText() : NullableText(kAwkwardText);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = end == End::NearZero ? "" : kAwkwardText;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = end == End::Lowest ? kMinDate : kMaxDate;
    } else if constexpr (kIs<T, std::shared_ptr>) {
        value = std::make_shared<typename T::element_type>();
        Fill(*value, end);
    } else if constexpr (kIs<T, std::optional>) {
        Fill(value.emplace(), end);
    } else if constexpr (kIs<T, std::vector> || kIs<T, OptionalList>) {
        value.resize(2);
        for (auto& element : value) Fill(element, end);
    } else {
        using namespace boost::describe;
        using Fields = describe_members<T, mod_any_access | mod_inherited>;
        // Private and inherited members are filled too, but a member left out of its class's
        // description is not.
        boost::mp11::mp_for_each<Fields>([&](auto field) { Fill(value.*field.pointer, end); });
    }
}

class SaveExtremesTest : public ProfileTest {};

TEST_F(SaveExtremesTest, EveryFieldAtItsExtremesReadsBackAsItWasWritten) {
    for (const End end : {End::Lowest, End::Highest, End::NearZero}) {
        DataManager profile;
        Fill(profile, end);
        const std::string written = JsonFieldOnlyMapper::ToJson(profile);
        std::string again;
        // Comparing texts needs no equality operators on the records. The highest float is a hard
        // case: with 15 digits it is written as 3.40282346638529E+38, slightly above the true
        // maximum, and the reader must round it back down instead of refusing it.
        ASSERT_NO_THROW(again = JsonFieldOnlyMapper::ToJson(JsonFieldOnlyMapper::ToObject<DataManager>(written)))
            << "end " << static_cast<int>(end) << ": " << written.substr(0, 400);
        EXPECT_EQ(again, written) << "end " << static_cast<int>(end);
    }
}

// At the calendar's end, the times that play computes must still be times that the save can hold.
TEST_F(SaveExtremesTest, TimesComputedAtTheEndOfTheCalendarCanBeSavedAndRead) {
    // Five minutes before the end, so a delay of 600 seconds would land in the year 10000, which
    // the four-digit date cannot hold. Each computed time is expected to stop at the calendar's
    // first or last moment.
    Calendar::Set(At("9999-12-31T23:55:00"));
    DataManager profile;
    profile.videoAdData().earnMineralTimeLeft(600);
    profile.weeklyLeaderboardEndDate = WeeklyCycle::EndOfWeek(Calendar::Now(), Calendar::Now());
    profile.energyData().timeToRegainEnergy = Calendar::AddSeconds(Calendar::Now(), 1e300);
    profile.lastSaveTime = Calendar::AddSeconds(kMinDate, -1e300);

    DataManager back = JsonFieldOnlyMapper::ToObject<DataManager>(JsonFieldOnlyMapper::ToJson(profile));
    // The save text holds whole seconds, so the fraction in kMaxDate is lost on the way.
    EXPECT_EQ(back.weeklyLeaderboardEndDate, std::chrono::floor<std::chrono::seconds>(kMaxDate));
    EXPECT_EQ(back.lastSaveTime, kMinDate);
    EXPECT_EQ(Calendar::Format(back.videoAdData().nextEarnMineralTime), "9999-12-31T23:59:59");
    EXPECT_EQ(Calendar::Format(back.energyData().timeToRegainEnergy), "9999-12-31T23:59:59");
}

}  // namespace
