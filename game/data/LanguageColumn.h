#pragma once
#include <string>

// Picks the table column of the current language (the stored "Language") and turns every "\n" written in a
// table into a real line break. Any other stored value gives the empty text.
class LanguageColumn {
public:
    static std::string Pick(const std::string& cn, const std::string& en, const std::string& jp);
    static std::string WithLineBreaks(const std::string& text);
};
