/*
 * Reduces world points to the X-Z plane and tests boxes and circles there, mostly through
 * AreApart. The gameplay rectangle is shared state, rebuilt from remote values whenever the camera
 * has adapted, and IsOutOfCamera depends on it. The number formatting shares one helper, which
 * rounds, groups digits and restores the sign.
 */
#include "gameplay/field/StaticObj.h"

#include <fmt/core.h>

#include <cmath>

#include "core/analytics/FirebaseInit.h"
#include "core/helpers/List_Extension.h"
#include "core/screen/CameraIphoneXSupport.h"

namespace {

constexpr float kFieldWidth = 14.5f;
constexpr float kSamePointDistanceSquared = 0.0001f;
constexpr std::size_t kDigitsInGroup = 3;

Vec2 OnField(Vec3 point) { return {point.x, point.z}; }

// Reads x and y as the lowest corner, unlike the overlap test that takes positions.
bool AreApart(const Rect& a, const Rect& b) {
    return a.x > b.Max().x || a.Max().x < b.x || a.y > b.Max().y || a.Max().y < b.y;
}

std::string WithDigitGroups(double number, unsigned decimals) {
    // Halves go away from zero, where formatting alone would take the even neighbour.
    const double unit = std::pow(10.0, decimals);
    const double rounded = std::round(number * unit) / unit;
    // Formatted without its sign, so that grouping counts digits only. The sign comes from the
    // rounded value, so -0.4 with no decimals gives "0" and not "-0".
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    // Starts at the decimal point, or at the end without one. "1234567.89" gets commas at 4 and
    // then 1, giving "1,234,567.89"; "123456" stops at 3, so no comma leads.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > kDigitsInGroup;) {
        end -= kDigitsInGroup;
        text.insert(text.begin() + static_cast<std::ptrdiff_t>(end), ',');
    }
    return rounded < 0 ? "-" + text : text;
}

// The constant exists for its initialiser, which subscribes the rebuild at program start.
[[maybe_unused]] const bool kRebuiltWithCamera = [] {
    CameraIphoneXSupport::onAdapted.Add({ProcessOwner(), &StaticObj::ReCalculateGamePlayRect});
    return true;
}();

}  // namespace

void StaticObj::ReCalculateGamePlayRect() {
    const float middle = FirebaseInit::GetFloat(FirebaseRemoteConfigKey::kGamePlayRectPositionY);
    const float length = FirebaseInit::GetFloat(FirebaseRemoteConfigKey::kGamePlayRectSizeY);
    // A middle of 0 and a length of 30 give Z from -15 to 15, and X from -7.25 to 7.25.
    gamePlayRect = Rect::Around({0, middle}, {kFieldWidth, length});
}

bool StaticObj::IsOutOfCamera(Vec3 point, Vec2 size) {
    return AreApart(Rect::Around(OnField(point), size), gamePlayRect);
}

bool StaticObj::IsOutOfRange(Vec3 point, Vec2 range, Vec2 size) {
    return AreApart(Rect::Around(OnField(point), size), Rect::Around({0, 0}, range));
}

bool StaticObj::IsOverLap(const Rect& a, const Rect& b) { return !AreApart(a, b); }

bool StaticObj::IsOverLap(Vec3 posA, const Rect& a, Vec3 posB, const Rect& b) {
    const Vec2 distance = glm::abs((OnField(posA) + a.Min()) - (OnField(posB) + b.Min()));
    // Centres may be half the summed sizes apart: widths 2 and 4 overlap up to a distance of 3.
    const Vec2 reach = (a.Size() + b.Size()) / 2.0f;
    return distance.x <= reach.x && distance.y <= reach.y;
}

bool StaticObj::IsOverLap(const Circle& a, const Circle& b) {
    return glm::distance(a.point, b.point) <= a.radius + b.radius;
}

bool StaticObj::IsOverLap(const Circle& a, const Rect& b) {
    // The gap runs from the rectangle's nearest point to the circle's centre. It is zero for a
    // centre inside, which overlaps whatever the radius.
    const Vec2 gap = a.point - glm::clamp(a.point, b.Min(), b.Max());
    return glm::dot(gap, gap) <= a.radius * a.radius;
}

// Rejects NaN only; infinite components pass.
bool StaticObj::isVector3Valid(Vec3 v) { return !glm::any(glm::isnan(v)); }

// The limit is a squared distance, so points less than 0.01 apart count as equal.
bool StaticObj::V2Equal(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b) < kSamePointDistanceSquared; }

std::string StaticObj::convertMoneyToLocalLocale(double money) { return WithDigitGroups(money, 0); }

std::string StaticObj::ToFixed(float number, unsigned decimals) { return WithDigitGroups(number, decimals); }

// Shuffles its own copy, so the caller's list keeps its order.
std::vector<int> StaticObj::RandomViTri(std::vector<int> values) {
    List_Extension::Shuffle(values);
    return values;
}

Vec3 StaticObj::ColisionPoint(Vec3 sphere1, Vec3 sphere2, float sphere1radius) {
    // From the origin towards (10, 0, 0) with radius 2 this gives (2, 0, 0).
    return sphere1 + Normalized(sphere2 - sphere1) * sphere1radius;
}
