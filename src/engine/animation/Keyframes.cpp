/*
 * Turns keys from data into a list with strictly rising times and reads values off it. The
 * constructor parses and checks the keys, then calls FitSlopes, which needs the whole list. At
 * finds the two keys around a time and steps, eases or blends between them.
 */
#include "engine/animation/Keyframes.h"

#include <algorithm>

#include "engine/data/Reader.h"

namespace {

// Zero at a peak or a plateau, and otherwise gentle enough that the curve stays between its keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope{0};
    for (int i = 0; i < 4; ++i) {
        // The harmonic mean: rises of 1 and 3 give 1.5, nearer to the flatter side. Equal signs
        // also keep the divisor from being 0.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

// "0.3" or "0.3 OutBack".
void ReadLabel(const DataNode& entry, float& time, KeyEasing& easing) {
    const std::string& label = entry.Key();
    const std::size_t space = label.find(' ');
    time = entry.WithText(label.substr(0, space)).As<float>();
    if (space == std::string::npos) return;
    const std::optional<KeyEasing> named = KeyEasing::Find(label.substr(space + 1));
    if (!named) entry.Fail("unknown easing");
    easing = *named;
}

constexpr Keyframes::Timing kOverFraction{.easing = {KeyEasing::Kind::Eased, Ease::Linear}};

}  // namespace

std::optional<KeyEasing> KeyEasing::Find(std::string_view name) {
    if (name == "Smooth") return KeyEasing{Kind::Smooth};
    if (name == "Step") return KeyEasing{Kind::Step};
    if (const std::optional<Ease> ease = EnumFromName<Ease>(name)) return KeyEasing{Kind::Eased, *ease};
    return std::nullopt;
}

Keyframes::Keyframes(const DataNode& node, const Timing& timing,
                     const std::function<Vec4(const DataNode&)>& readValue) {
    const std::span<const DataNode> items = node.IsScalar() ? std::span(&node, 1) : node.Items();
    if (items.empty()) node.Fail("has no keys");
    for (const DataNode& item : items) {
        Key key{.time = 0, .slope = Vec4(0), .easing = timing.easing};
        if (item.IsMap()) {
            if (item.Entries().size() != 1) item.Fail("a key is one `time: value`");
            ReadLabel(item.Entries()[0], key.time, key.easing);
            key.value = readValue(item.Entries()[0]);
        } else {
            // Three plain values over a length of 2 land at 0, 1 and 2. The first stays at 0,
            // which avoids dividing by 0 for a single value.
            if (!keys.empty()) key.time = timing.length * (static_cast<float>(keys.size()) / (items.size() - 1));
            key.value = readValue(item);
        }
        if (key.time > timing.length) item.Fail("a key lies beyond the length");
        // Strictly rising times keep the divisions in FitSlopes and At from meeting a gap of 0.
        if (!keys.empty() && key.time <= keys.back().time) item.Fail("keys need rising times, and so a length");
        keys.push_back(key);
    }
    FitSlopes(timing.loop && keys.front().time == 0 && keys.back().time == timing.length);
}

void Keyframes::FitSlopes(bool loop) {
    const auto rise = [this](std::size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeBetween(rise(i - 1), rise(i));
    // The last and first keys are one moment of the loop, so they share a slope made from the rise
    // on either side; without a loop both ends stay flat.
    if (loop && keys.size() > 1) keys.front().slope = keys.back().slope = SlopeBetween(rise(keys.size() - 2), rise(0));
}

Vec4 Keyframes::At(float time) const {
    if (keys.empty()) return Vec4(1);
    const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return to->value;
    const Key& from = *(to - 1);
    // The easing belongs to the key being travelled to, so a Step key keeps the earlier value
    // until its own time.
    if (to == keys.end() || to->easing.kind == KeyEasing::Kind::Step) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 change = to->value - from.value;
    if (to->easing.kind == KeyEasing::Kind::Eased) return from.value + change * Eased(to->easing.ease, t);
    const float u = 1 - t;
    // A cubic that meets the slopes of both keys; span turns slopes per unit of time into slopes
    // over t. From 0 to 10 with flat slopes, a quarter of the way gives 1.5625.
    return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * u - to->slope * t) * (t * u * span);
}

void Reader<FloatCurve>::Read(const DataNode& node, FloatCurve& curve) {
    curve.keys = Keyframes(node, kOverFraction, [](const DataNode& value) { return Vec4(value.As<float>()); });
}

void Reader<ColorCurve>::Read(const DataNode& node, ColorCurve& curve) {
    curve.keys = Keyframes(node, kOverFraction, [](const DataNode& value) {
        const Color color = value.As<Color>();
        return Vec4(color.r, color.g, color.b, color.a);
    });
}
