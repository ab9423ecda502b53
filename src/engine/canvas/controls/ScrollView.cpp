/*
 * Scrolls a child by moving its anchored position, which is itself the record of how far it has
 * gone: Offset reads the distance back from the two rectangles and Range limits it. Drags, wheel,
 * jumps and coasting all move it through SetOffset. OnDrag also measures a velocity, which Coast
 * uses up after the drag, and the late update then reports any change of offset, whatever caused
 * it.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/core/Time.h"
#include "engine/scene/Registration.h"

REGISTER_COMPONENT(ScrollView, FIELDS(content, scrollBar, horizontal), ACTIONS(ScrollToStart));

namespace {

constexpr float kFriction = 3.5f;         // a second
constexpr float kSpring = 14;             // a second
constexpr float kVelocityResponse = 20;   // a second
constexpr float kRestingSpeed = 10;       // canvas units a second
constexpr float kRestingDistance = 0.5f;  // canvas units
constexpr float kLongestPull = 240;       // beyond an end
constexpr float kWheelStep = 150;

}  // namespace

float ScrollView::NormalizedPosition() const {
    const float progress = Range() > 0 ? Clamp01(Offset() / Range()) : 0;
    return horizontal ? progress : 1 - progress;
}

void ScrollView::SetNormalizedPosition(float position) {
    Canvas::LayOut(Object());
    JumpTo((horizontal ? position : 1 - position) * Range());
}

void ScrollView::CenterOn(const UiRect& item) {
    Canvas::LayOut(Object());
    const Vec2 away = GetRect().ScreenToLocal(item.ScreenRect().Center()) - GetRect().LocalRect().Center();
    // An item 80 units below the middle of a vertical view gives -80 here, so the offset grows by
    // 80.
    JumpTo(Offset() - Direction() * away[ScrollAxis()]);
}

void ScrollView::Validate() const {
    // Offset takes the content's local position as lying in this object's space, which holds only
    // for a direct child.
    if (!content || content->Object().Parent() != &Object()) {
        throw std::invalid_argument("a scroll view's content must be one of its children");
    }
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::Arrange(Axis axis) {
    if (!scrollBar || axis != ScrollAxis()) return;
    const float view = GetRect().GetSize()[axis];
    // A view of 300 with 900 more to scroll shows 300 / 1200, a quarter.
    scrollBar->Show(axis, Range() > 0 ? view / (view + Range()) : 1, NormalizedPosition());
}

// A drag across the axis is left to a scroll view further out.
bool ScrollView::WantsDrag(Vec2 movement) const {
    const bool along = (std::abs(movement.x) > std::abs(movement.y)) == horizontal;
    return along || !Object().Parent() || !Object().Parent()->GetInParents<ScrollView>();
}

void ScrollView::OnDragBegin(Vec2 position) {
    dragging = true;
    velocity = 0;
    grip = Offset() - PointerOffset(position);
}

void ScrollView::OnDrag(Vec2 position) {
    const float wanted = grip + PointerOffset(position);
    if (!std::isfinite(wanted)) return;
    const float inside = std::clamp(wanted, 0.0f, Range());
    // Beyond an end the content follows at about half the pointer's pace and never passes
    // kLongestPull: a pull of 100 moves it about 49.
    const float offset = inside + kLongestPull * std::tanh((wanted - inside) / (2 * kLongestPull));
    const float seconds = Time::UnscaledDelta();
    // Blends in each frame's speed, so one uneven frame does not decide the flick. A frame without
    // elapsed time is left out, as it would divide by zero.
    if (seconds > 0) velocity = Lerp(velocity, (offset - Offset()) / seconds, kVelocityResponse * seconds);
    SetOffset(offset);
}

void ScrollView::OnWheel(float notches) {
    if (!dragging) JumpTo(Offset() - notches * kWheelStep);
}

void ScrollView::OnLateUpdate() {
    if (!dragging) Coast(Time::UnscaledDelta());
    const float offset = Offset();
    if (std::exchange(reportedOffset, offset) != offset) scrolled(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
    float offset = Offset() + velocity * seconds;
    // Rows may have come or gone since the last layout.
    if (offset > Range() && content->Fits(ScrollAxis())) Canvas::LayOut(Object());
    const float inside = std::clamp(offset, 0.0f, Range());
    if (offset == inside && velocity == 0) return;

    // Speed dies much faster beyond an end, at 28 a second against 3.5, so the spring soon takes
    // over.
    velocity *= std::exp(-(offset == inside ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
    // The exponential makes the return independent of the frame rate: 40 units beyond shrink to
    // about 20 in 0.05 s.
    const float excess = std::clamp(offset - inside, -kLongestPull, kLongestPull) * std::exp(-kSpring * seconds);
    SetOffset(std::abs(excess) < kRestingDistance ? inside : inside + excess);
}

float ScrollView::Range() const { return std::max((content->GetSize() - GetRect().GetSize())[ScrollAxis()], 0.0f); }

float ScrollView::Offset() const {
    const Vec2 origin = content->Object().LocalPosition();
    const Rect view = GetRect().LocalRect();
    const Rect inner = content->LocalRect();
    // Horizontally, a content edge at -250 and a view edge at -100 give 150. Vertically it is the
    // height of the content's top above the view's.
    return horizontal ? view.x - (origin.x + inner.x) : origin.y + inner.Max().y - view.Max().y;
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = content->AnchoredPosition();
    // Moves by the difference, so the content's anchors and pivot need not be known.
    position[ScrollAxis()] += Direction() * (offset - Offset());
    content->SetAnchoredPosition(position);
}

void ScrollView::JumpTo(float offset) {
    velocity = 0;
    if (std::isfinite(offset)) SetOffset(std::clamp(offset, 0.0f, Range()));
}
