/*
 * Draws sprites, or a whole copied template, in places where they cannot fall off the screen.
 * Rehearse copies the prototype, switches the copy on and hands it first to the widgets' pass and
 * then to the renderables' pass. Both overwrite colours, fill and text freely, since the copy is
 * thrown away at the end. Widgets get a state built by hand at the canvas's scale, while
 * renderables and loose sprites are drawn under a pushed view that is popped afterwards.
 */
#include "engine/preload/Rehearsal.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/text/WorldText.h"

namespace {

constexpr std::string_view kNumerals = "0123456789+-x.,:/%";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!'_()";

Rect WholeScreen() { return {0, 0, Screen::Size().x, Screen::Size().y}; }

// Brings the whole world to the middle of the screen, where nothing is culled.
void PushViewOfEverything(DrawList& list, float density) {
    // With the other columns zero, a point such as (5, -3, 2, 1) becomes (0, 0, 0, 1), the middle
    // of clip space. The matrix therefore carries no size, and the density is passed beside it.
    Mat4 toMiddle(0);
    toMiddle[3].w = 1;
    list.PushView(toMiddle, WholeScreen(), density);
}

// Goes down to the children because each has an active flag of its own, which switching on the
// root would not change.
void SwitchAllOn(SceneObject& object) {
    object.SetActive(true);
    for (int i = 0; i < object.ChildCount(); ++i) SwitchAllOn(object.Child(i));
}

// The root has no canvas around it, so it takes the size that its anchors would give it in one.
void LayOutAlone(SceneObject& root, Vec2 canvasSize) {
    // Anchors from 0 to 1 on a canvas 1080 wide turn a sizeDelta of -40 into a width of 1040.
    // Anchors that coincide add nothing.
    if (UiRect* rect = UiRect::Find(root)) rect->sizeDelta += canvasSize * (rect->anchorMax - rect->anchorMin);
    Canvas::LayOut(root);
}

// In the middle of the screen, wherever the widget rests.
WidgetState StateOf(const Widget& widget, float canvasScale) {
    WidgetState state{.clip = WholeScreen(), .pixelsPerUnit = canvasScale, .drawing = true};
    const Vec2 axes = Vec2(widget.Object().WorldScale()) * canvasScale;
    state.toScreen[0][0] = axes.x;
    state.toScreen[1][1] = axes.y;
    // Taking off the scaled centre puts the middle of the rect at the middle of the screen. On a
    // screen 540 wide, with a scale of 0.5 and a centre at x = 50, the offset is 270 - 25 = 245,
    // and the centre lands at 245 + 25 = 270.
    state.toScreen[3] = Vec4(Screen::Size() / 2.0f - widget.GetRect().LocalRect().Center() * axes, 0, 1);
    return state;
}

template <class TextComponent, class Draw>
void ShowAllCharacters(TextComponent& text, std::span<const std::string> wordy, Draw draw) {
    std::string characters(kNumerals);
    if (std::ranges::find(wordy, text.Object().name) != wordy.end()) characters += kLetters;
    // A text that rests faded out is drawn at full alpha, first with its own words and then with
    // each character.
    text.color.a = 1;
    draw();
    // One at a time, as a long text would shrink.
    for (const char character : characters) {
        text.text = character;
        draw();
    }
}

void RehearseWidgets(DrawList& list, SceneObject& root, std::span<const std::string> wordy) {
    const Canvas canvas;
    const float canvasScale = canvas.ScaleFactor();
    // Dividing by the scale gives canvas units: a 540x960 screen at a scale of 0.5 is laid out as
    // 1080x1920.
    LayOutAlone(root, Screen::Size() / canvasScale);
    for (Image* image : root.GetAllInChildren<Image>()) {
        // An image that rests transparent or unfilled, such as an empty bar, is drawn opaque and
        // whole.
        image->color.a = image->fillAmount = 1;
        image->Draw(list, StateOf(*image, canvasScale));
    }
    for (Text* text : root.GetAllInChildren<Text>()) {
        ShowAllCharacters(*text, wordy, [&] { text->Draw(list, StateOf(*text, canvasScale)); });
    }
}

void RehearseRenderables(DrawList& list, SceneObject& root, std::span<const std::string> wordy) {
    const ViewPoint view{Vec3(0), kRight, kUp, kForward};
    PushViewOfEverything(list, Camera::kWorldArtDensity);
    for (SpriteRenderer* sprite : root.GetAllInChildren<SpriteRenderer>()) {
        sprite->color.a = 1;
        sprite->Draw(list, view);
    }
    for (WorldText* text : root.GetAllInChildren<WorldText>()) {
        ShowAllCharacters(*text, wordy, [&] { text->Draw(list, view); });
    }
    list.PopView();
}

}  // namespace

void RehearseSprites(DrawList& list, std::span<const Sprite> sprites, float density) {
    PushViewOfEverything(list, density);
    for (const Sprite& sprite : sprites) list.Quad(sprite, {}, {});
    list.PopView();
}

void Rehearse(DrawList& list, const SceneObject& prototype, std::span<const std::string> wordy) {
    // It stays outside the world, so nothing on it wakes.
    const std::unique_ptr<SceneObject> copy = ObjectBuilder::Copy(prototype);
    SwitchAllOn(*copy);
    RehearseWidgets(list, *copy, wordy);
    RehearseRenderables(list, *copy, wordy);
}
