/*
 * Runs the stored callback and ends the step once it returns.
 */
#include "game/sequences/FunctionAction.h"

FunctionAction::FunctionAction(FunctionParam func_) : func(std::move(func_)) {}

// An empty func throws std::bad_function_call, so EventEnd is not reached.
void FunctionAction::Handle() {
    func();
    EventEnd();
}
