#pragma once

// Base of the plain (non-scene) singletons: the first read creates the object with its
// argument-less constructor, and it is never released, so it lives for the whole program run.
// Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T* instance = new T();
        return *instance;
    }
    static T& GetInstance() { return Instance(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};
