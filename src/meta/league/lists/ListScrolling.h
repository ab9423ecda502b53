// Where a vertical list of equal rows must scroll to show one of them. Positions run from 1 at the top to 0.
#pragma once

class ScrollView;

struct ListScrolling {
    static ListScrolling Of(ScrollView& view, int rowCount);
    // From where the list is, as a panel does once it has slid in.
    static void GlideTo(ScrollView& view, float position);

    float Centring(int row) const { return WithTopAt(static_cast<float>(row) + 0.5f - visibleRows / 2); }
    // With one more row in view below it.
    float NearBottom(int row) const { return WithTopAt(static_cast<float>(row) + 2 - visibleRows); }
    float WithTopAt(float row) const;

    int rowCount = 0;
    float visibleRows = 0;
};
