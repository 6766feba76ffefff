/*
 * A queue step around a callback, for work that needs no action class of its own.
 */
#pragma once
#include <functional>

#include "game/sequences/EventActionAbstract.h"

using FunctionParam = std::function<void()>;

class FunctionAction : public EventSystem::EventActionAbstract {
public:
    FunctionParam func;

    explicit FunctionAction(FunctionParam func);
    void Handle() override;
};
