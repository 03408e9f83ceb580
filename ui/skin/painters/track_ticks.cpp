/*
 * Turns track-bar numbers into tick rectangles with no window calls. There is an end tick where
 * the thumb's middle stands at Min, the inner ticks in Values order, and an end tick where it
 * stands at Max. Each position yields a near rectangle, a far rectangle, or both, placed kTickGap
 * beyond the matching thumb edge.
 */
#include "ui/skin/painters/track_ticks.h"

std::vector<TSkinRect> TrackTickRects(const TTrackTicks& t)
{
    std::vector<TSkinRect> rects;
    // With fewer than two ticks or an empty channel, the result is empty.
    if (t.Count < 2 || t.ChannelTo <= t.ChannelFrom)
        return rects;
    auto add = [&](int along, int length) {
        auto put = [&](int acrossFrom, int acrossTo) {
            if (t.Vertical)
                rects.push_back({acrossFrom, along, acrossTo, along + 1});
            else
                rects.push_back({along, acrossFrom, along + 1, acrossTo});
        };
        if (t.NearSide)
            put(t.ThumbNear - kTickGap - length, t.ThumbNear - kTickGap);
        if (t.FarSide)
            put(t.ThumbFar + kTickGap, t.ThumbFar + kTickGap + length);
    };
    const int half = t.ThumbLength / 2;
    const int first = t.ChannelFrom + half;
    // For example, a channel 10..110 with a 11-pixel thumb (half 5) gives first 15 and last 104.
    const int last = t.ChannelTo - t.ThumbLength + half;
    add(first, kEndTickLength);
    const long long range = static_cast<long long>(t.Max) - t.Min;
    const size_t inner = static_cast<size_t>(t.Count - 2);
    // At most Count-2 inner values are used. A range of zero or less gives only the two end ticks.
    for (size_t i = 0; i < t.Values.size() && i < inner && range > 0; ++i) {
        const long long v = t.Values[i];
        if (v <= t.Min || v >= t.Max)
            continue;
        // Rounded to the nearest pixel, as the thumb is placed.
        const long long offset = ((last - first) * (v - t.Min) * 2 + range) / (2 * range);
        add(first + static_cast<int>(offset), kTickLength);
    }
    add(last, kEndTickLength);
    return rects;
}
