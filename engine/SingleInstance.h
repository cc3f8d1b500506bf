#pragma once

namespace kb {

// A process-wide single instance: the first one created registers itself and stays the instance
// until it is destroyed; later ones never replace it.
template <class T>
class SingleInstance {
public:
    static inline T* Instance = nullptr;

protected:
    // Returns whether `self` became the instance.
    static bool RegisterInstance(T* self) {
        if (Instance) return Instance == self;
        Instance = self;
        return true;
    }
    static void UnregisterInstance(T* self) {
        if (Instance == self) Instance = nullptr;
    }
};

}  // namespace kb
