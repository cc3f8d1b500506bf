#pragma once

#include <cstdint>

namespace kb {

// Frame times of the running game. Windowed play feeds it wall-clock time; the headless driver
// feeds exactly 1/fps per frame, so real-time waits run faster than real time and repeatably.
struct Clock {
    float deltaTime = 0;          // scaled by timeScale
    float unscaledDeltaTime = 0;  // real time of the frame
    float timeScale = 1;
    double time = 0;      // scaled time since start
    double realtime = 0;  // unscaled time since start
    std::int64_t frameCount = 0;

    void Advance(float realDelta) {
        unscaledDeltaTime = realDelta;
        deltaTime = realDelta * timeScale;
        realtime += realDelta;
        time += deltaTime;
        ++frameCount;
    }
};

}  // namespace kb
