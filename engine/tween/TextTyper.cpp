/*
 * Reveals a text step by step from a repeating timer. The constructor finds where each code point
 * ends, Begin shows the first and starts the timer, and Tick shows one more or finishes. Complete
 * and Stop end it early, and typing_ tells the steps whether to go on.
 */
#include "engine/tween/TextTyper.h"

#include <algorithm>

#include "engine/scene/HookGuard.h"

namespace engine {
namespace {

// Bytes in the UTF-8 sequence that starts with `lead`. A stray continuation or invalid byte counts
// as one, so a damaged text still types out whole.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<size_t> CodePointEnds(const std::string& text) {
    std::vector<size_t> ends;
    size_t i = 0;
    while (i < text.size()) {
        // A sequence cut off by the end of the text is clamped to the text's size.
        i = std::min(text.size(), i + SequenceLength(static_cast<unsigned char>(text[i])));
        ends.push_back(i);
    }
    return ends;
}

}  // namespace

// ends_ is built from text_, since the parameter has been moved from by then; text_ must stay
// declared before it.
TextTyper::TextTyper(std::string text, float secondsPerCharacter, ShowFn onShow, Callback onComplete)
    : text_(std::move(text)),
      ends_(CodePointEnds(text_)),
      secondsPerCharacter_(std::max(0.f, secondsPerCharacter)),
      onShow_(std::move(onShow)),
      onComplete_(std::move(onComplete)) {}

TextTyperPtr TextTyper::Start(std::string text, float secondsPerCharacter, ShowFn onShow, Callback onComplete,
                              bool unscaled, Object* target) {
    auto typer =
        std::make_shared<TextTyper>(std::move(text), secondsPerCharacter, std::move(onShow), std::move(onComplete));
    typer->Begin(unscaled, target);
    return typer;
}

float TextTyper::SecondsPerCharacter(float charactersPerSecond) {
    // A rate of zero or less gives no wait, which the timer treats as one code point per update.
    return charactersPerSecond > 0 ? 1 / charactersPerSecond : 0;
}

void TextTyper::Begin(bool unscaled, Object* target) {
    typing_ = true;
    target_ = target;
    if (target) targetLife_ = target->LifeToken();
    // An empty text completes inside Start without calling onShow.
    if (ends_.empty()) {
        Finish();
        return;
    }
    visible_ = 1;
    Show(visibleText());
    if (!typing_) return;
    // The timer owns the typer while it runs and the typer only watches the timer, so a dropped
    // handle neither stops the typing nor leaks it.
    auto self = shared_from_this();
    // Three code points need three firings: two reveal the second and third, the last one
    // finishes.
    timer_ = Timer::Every(
        secondsPerCharacter_, [self] { self->Tick(); }, unscaled, target, length());
    timerStarted_ = true;
}

void TextTyper::Tick() {
    if (!typing_) return;
    if (visible_ >= length()) {
        Finish();
        return;
    }
    ++visible_;
    Show(visibleText());
}

void TextTyper::Finish() {
    // Cleared before the callback runs, so a Complete called from it does nothing.
    typing_ = false;
    if (auto timer = timer_.lock()) timer->Cancel();
    if (onComplete_) HookGuard::Run(Target(), "typer OnComplete", onComplete_);
}

void TextTyper::Show(const std::string& visible) {
    if (onShow_) HookGuard::Run(Target(), "typer OnShow", [&] { onShow_(visible); });
}

void TextTyper::Complete() {
    if (!IsTyping()) return;
    visible_ = length();
    Show(text_);
    // onShow may have called Stop, and then the completion must not run.
    if (typing_) Finish();
}

void TextTyper::Stop() {
    typing_ = false;
    if (auto timer = timer_.lock()) timer->Cancel();
}

bool TextTyper::IsTyping() const {
    if (!typing_) return false;
    // During the first onShow there is no timer to ask yet.
    if (!timerStarted_) return true;
    auto timer = timer_.lock();
    // When the target dies the timer ends without calling Tick, so typing_ alone would stay true.
    return timer && timer->IsActive();
}

std::string TextTyper::visibleText() const {
    return visible_ <= 0 ? std::string() : text_.substr(0, ends_[static_cast<size_t>(visible_) - 1]);
}

}  // namespace engine
