/*
 * Checks the interpolation curves and the tweens that use them. A tween runs as a routine on the
 * Probe host and passes its values to a callback made by Into, which appends them to a vector; the
 * tests then compare these reports with the values expected. Two generations of tweens are
 * covered, which treat z differently.
 */
#include "core/tweening/TweeningExtension.h"
#include "engine/core/Time.h"
#include "support/Probe.h"
#include "support/WorldTest.h"

using namespace TweeningExtension2;
using testing::Each;
using testing::ElementsAre;

namespace {

class TweenRoutineTest : public WorldTest {
protected:
    template <class T>
    static OnChange<T> Into(std::vector<T>& reports) {
        // The vector is captured by reference, so it has to outlive the frames in which the tween
        // may still report.
        return [&reports](T value) { reports.push_back(value); };
    }

    RoutineHandle Start(Routine tween) { return host.StartRoutine(std::move(tween)); }

    Probe& host = Make("Probe: {}").Require<Probe>();
};

}  // namespace

TEST(InterpolationTest, CurvesRunFromZeroToExactlyOneThroughKnownPoints) {
    using I = Interpolation;
    // smooth is 3t^2 - 2t^3, which is 0.15625 at a quarter. smoother applies it twice, giving
    // 0.0656, and fade is 6t^5 - 15t^4 + 10t^3, giving 0.1035.
    const std::pair<const I*, float> atAQuarter[] = {
        {&I::linear, 0.25f},       {&I::smooth, 0.15625f},   {&I::smoother, 0.0656f},  {&I::fade, 0.1035f},
        {&I::circle, 0.067f},      {&I::circleIn, 0.0318f},  {&I::circleOut, 0.6614f}, {&I::elastic, 0.0156f},
        {&I::elasticIn, -0.0055f}, {&I::elasticOut, 0.875f}, {&I::swing, -0.125f},     {&I::swingIn, -0.0781f},
        {&I::swingOut, 0.8594f},   {&I::bounce, 0.1296f},    {&I::bounceIn, 0.1001f},  {&I::bounceOut, 0.5407f},
    };
    for (const auto& [curve, expected] : atAQuarter) {
        SCOPED_TRACE(typeid(*curve).name());
        EXPECT_NEAR(curve->Apply(0), 0, 1e-6);
        EXPECT_NEAR(curve->Apply(0.25f), expected, 2e-4);
        // The end is compared exactly, since a tween has to land on its target, while the start
        // may be off by a rounding error.
        EXPECT_EQ(curve->Apply(1), 1);
    }
    EXPECT_THROW(BounceOut({0.5f, 0.3f, 0.2f}, {1, 0.5f}), std::invalid_argument);
    EXPECT_THROW(Bounce(6), std::invalid_argument);
}

TEST_F(TweenRoutineTest, EndsAFrameAfterReportingExactlyTheEndValue) {
    // The tween makes its first report inside Start, using the length of the latest frame, so one
    // frame has to run beforehand.
    RunFrames();
    std::vector<float> reports;
    const RoutineHandle tween =
        Start(Float_Extension::Tween(5, 1000, 0.1f, 0.04f, Into(reports), Interpolation::linear));
    RunFrames(2);
    // A frame of 1/60 second is 0.4167 of the 0.04 seconds, so the first report is 1000 - 999.9 *
    // 0.4167 = 583.4. The third would overshoot and is held at 0.1, and the routine ends one frame
    // later.
    EXPECT_THAT(reports, ElementsAre(testing::FloatNear(583.4f, 0.1f), testing::_, 0.1f));
    EXPECT_TRUE(tween.IsRunning());
    RunFrames();
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(TweenRoutineTest, IntegersAreTruncatedAndReportedOnlyWhenTheyChange) {
    std::vector<float> reports;
    Start(Int_Extension::TweenTo(0, -3, 1, Into(reports)));
    RunSeconds(1.1);
    // Truncation goes towards zero, so values between 0 and -1 still count as the starting 0 and
    // are not reported.
    EXPECT_THAT(reports, ElementsAre(-1, -2, -3));
}

TEST_F(TweenRoutineTest, OnlyTheUnscaledTweenGoesOnWhilePaused) {
    Time::SetScale(0);
    RunFrames();
    std::vector<Vec2> scaled, unscaled;
    Start(Vector2_Extension::TweenYTo({1, 0}, 9, 0.2f, Into(scaled)));
    Start(Vector2_Extension::TweenYUnscaleTimeTo({1, 0}, 9, 0.2f, Into(unscaled)));
    RunSeconds(0.5);
    EXPECT_THAT(scaled, Each(Vec2(1, 0)));
    EXPECT_EQ(unscaled.back(), Vec2(1, 9));
}

TEST_F(TweenRoutineTest, TheGenerationsDifferInWhatTheyReport) {
    std::vector<Vec3> newer, older;
    std::vector<Color> colors;
    Start(Vector3_Extension::TweenFixedXYTo({0, 0, 7}, {1, 2}, 0.19f, Into(newer)));
    Start(TweeningExtension::Vector3_Extension::TweenFixedXYTo({0, 0, 7}, {1, 2}, 0.19f, Into(older)));
    Start(TweeningExtension::Color_Extension::TweenAlphaTo({1, 0, 0, 1}, 0.5f, 0.2f, Into(colors)));
    RunSeconds(0.5);
    // Ten reports fit fixed steps of 0.02 seconds: nine reach 0.18 and the tenth passes 0.19.
    // Frames of 1/60 second would have made twelve.
    EXPECT_EQ(newer.size(), 10u);
    // The newer tween sets z to 0, while the older one keeps the 7 it started from, so swapping
    // one for the other can move an object in depth.
    EXPECT_EQ(newer.back(), Vec3(1, 2, 0));
    EXPECT_EQ(older.back(), Vec3(1, 2, 7));
    EXPECT_EQ(colors.back(), Color(1, 0, 0, 0.5f));
}
