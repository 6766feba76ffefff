// Every picture under Resources/Images must be something SDL2_image's SVG rasteriser draws as drawn:
// well-formed XML, only the elements it understands, gradients in user-space units, a pixel viewBox.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestFiles.h"

namespace {

namespace fs = std::filesystem;

struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
};

// Elements stand in the order of their opening tags, so the root comes first. The list can be
// partly filled when error is set.
struct XmlScan {
    std::string error;  // empty when the document is well formed
    std::vector<XmlElement> elements;
};

// A single forward pass over the text: pos_ only moves ahead, open_ holds the names still waiting
// for a closing tag, and the first failure ends the scan.
class XmlScanner {
public:
    explicit XmlScanner(const std::string& text) : text_(text) {}

    XmlScan Run() {
        while (scan_.error.empty() && pos_ < text_.size()) {
            if (text_[pos_] == '<') {
                ReadMarkup();
            } else {
                // Text between tags is passed over unchecked.
                ++pos_;
            }
        }
        // These two checks need the whole text read: a document can end with tags still open, or
        // hold no tag at all.
        if (scan_.error.empty() && !open_.empty()) Fail("unclosed <" + open_.back() + ">");
        if (scan_.error.empty() && scan_.elements.empty()) Fail("no element");
        return scan_;
    }

private:
    void Fail(const std::string& why) {
        // The first reason is kept, because later ones would be mere consequences of it.
        if (scan_.error.empty()) scan_.error = why + " at byte " + std::to_string(pos_);
    }

    // Returns whether the opener stood here, even if its closer is missing. The caller then does
    // not try to read the same bytes as a tag, and the error set here stops the scan.
    bool Skip(const std::string& opener, const std::string& closer) {
        if (text_.compare(pos_, opener.size(), opener) != 0) return false;
        size_t end = text_.find(closer, pos_ + opener.size());
        if (end == std::string::npos) {
            Fail("unterminated " + opener);
        } else {
            pos_ = end + closer.size();
        }
        return true;
    }

    void ReadMarkup() {
        // Must come before the tag checks. Other "<!" markup, such as a DOCTYPE, falls through to
        // ReadOpeningTag and fails there as a tag without a name.
        if (Skip("<?", "?>") || Skip("<!--", "-->")) return;
        if (text_.compare(pos_, 2, "</") == 0) {
            ReadClosingTag();
        } else {
            ReadOpeningTag();
        }
    }

    std::string ReadName() {
        size_t start = pos_;
        // The cast matters: std::isalnum is undefined for the negative values a plain char can
        // have for non-ASCII bytes.
        while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '-' ||
                                       text_[pos_] == ':' || text_[pos_] == '_')) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    void ReadClosingTag() {
        pos_ += 2;
        std::string name = ReadName();
        SkipSpace();
        if (pos_ >= text_.size() || text_[pos_] != '>') return Fail("bad closing tag </" + name);
        // Only the innermost open element may close. In "<svg><g></path>" the stack is svg, g, so
        // "path" does not match "g" and the scan fails.
        if (open_.empty() || open_.back() != name) return Fail("</" + name + "> closes nothing open");
        open_.pop_back();
        ++pos_;
    }

    void ReadOpeningTag() {
        ++pos_;
        XmlElement element{ReadName(), {}};
        if (element.name.empty()) return Fail("tag without a name");
        while (scan_.error.empty()) {
            SkipSpace();
            if (pos_ >= text_.size()) return Fail("unterminated <" + element.name);
            // A self-closing element is recorded but never pushed on open_, since no closing tag
            // will follow it.
            if (text_.compare(pos_, 2, "/>") == 0) {
                pos_ += 2;
                break;
            }
            if (text_[pos_] == '>') {
                ++pos_;
                open_.push_back(element.name);
                break;
            }
            // Each pass reads one attribute or sets an error, which ends the loop, so malformed
            // input cannot keep it spinning.
            ReadAttribute(element);
        }
        scan_.elements.push_back(element);
    }

    void ReadAttribute(XmlElement& element) {
        std::string name = ReadName();
        SkipSpace();
        if (name.empty() || pos_ >= text_.size() || text_[pos_] != '=')
            return Fail("bad attribute in <" + element.name);
        ++pos_;
        SkipSpace();
        // At the end of the text the null character stands in, which is no quote and so fails on
        // the next line.
        char quote = pos_ < text_.size() ? text_[pos_] : '\0';
        if (quote != '"' && quote != '\'') return Fail("unquoted attribute " + name);
        // The value runs to the next quote of the same kind, so the other kind may appear inside
        // it. For a='1' the text between the quotes is 1.
        size_t end = text_.find(quote, pos_ + 1);
        if (end == std::string::npos) return Fail("unterminated attribute " + name);
        // emplace leaves an existing key alone and returns false, which is how a repeated
        // attribute shows.
        if (!element.attributes.emplace(name, text_.substr(pos_ + 1, end - pos_ - 1)).second) {
            return Fail("attribute " + name + " given twice");
        }
        pos_ = end + 1;
    }

    // A reference, not a copy: the text must outlive the scanner, as it does within ScanXml.
    const std::string& text_;
    size_t pos_ = 0;
    std::vector<std::string> open_;
    XmlScan scan_;
};

XmlScan ScanXml(const std::string& text) { return XmlScanner(text).Run(); }

std::vector<fs::path> AllPictures() {
    std::vector<fs::path> files;
    fs::path root = fs::path(HOMEWARD_SOURCE_ASSETS) / "Resources" / "Images";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    return files;
}

struct Picture {
    fs::path file;
    XmlScan scan;
};

// Reads and scans the pictures on the first call and keeps the result, so the tests share one pass
// over the disk. An unreadable file reads as empty and ends up with the error "no element".
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = [] {
        std::vector<Picture> out;
        for (const auto& file : AllPictures()) out.push_back({file, ScanXml(ReadFile(file))});
        return out;
    }();
    return pictures;
}

// Names are compared exactly, so case counts: "lineargradient" would be refused.
const std::set<std::string> kAllowedElements = {"svg",    "g",       "defs",     "path", "rect",
                                                "circle", "ellipse", "polyline", "stop", "linearGradient"};

TEST(ArtTest, TheScannerRejectsBrokenDocuments) {
    const std::vector<std::string> broken = {
        "<svg><path d='M0 0'></svg>",   // element left open
        "<svg><g></path></g></svg>",    // closing tag that does not match
        "<svg width=10></svg>",         // unquoted attribute
        "<svg a=\"1\" a=\"2\"/>",       // attribute given twice
        "<svg><path d=\"M0 0/></svg>",  // attribute never closed
        "<!-- only a comment",          // unterminated comment
        "plain text",                   // no element at all
    };
    for (const auto& text : broken) EXPECT_FALSE(ScanXml(text).error.empty()) << text;
    // The counterpart that must pass: a declaration, both kinds of quote, nesting and a
    // self-closing element. Without it, a scanner that rejected everything would satisfy the loop
    // above.
    EXPECT_TRUE(ScanXml("<?xml version=\"1.0\"?><svg a='1'><g><path d=\"M0 0\"/></g></svg>").error.empty());
}

// The other tests loop over the pictures and would pass on an empty list, so this one guards
// against a wrong folder.
TEST(ArtTest, ThereArePicturesToCheck) { EXPECT_GT(Pictures().size(), 100u); }

TEST(ArtTest, EveryPictureIsWellFormedXml) {
    for (const auto& picture : Pictures()) EXPECT_EQ(picture.scan.error, "") << picture.file;
}

TEST(ArtTest, EveryPictureUsesOnlyElementsTheRasteriserDraws) {
    for (const auto& picture : Pictures()) {
        for (const auto& element : picture.scan.elements) {
            EXPECT_TRUE(kAllowedElements.count(element.name)) << picture.file << ": <" << element.name << ">";
            for (const auto& [name, value] : element.attributes) {
                // A search within the name, so "xlink:href" is caught as well as "href".
                EXPECT_EQ(name.find("href"), std::string::npos) << picture.file << ": links to " << value;
                EXPECT_NE(name, "filter") << picture.file;
                EXPECT_NE(name, "mask") << picture.file;
            }
        }
    }
}

TEST(ArtTest, GradientsAreInUserSpaceUnits) {
    for (const auto& picture : Pictures()) {
        for (const auto& element : picture.scan.elements) {
            if (element.name != "linearGradient") continue;
            auto units = element.attributes.find("gradientUnits");
            // ASSERT rather than EXPECT, because the iterator is dereferenced on the next line.
            ASSERT_NE(units, element.attributes.end()) << picture.file;
            EXPECT_EQ(units->second, "userSpaceOnUse") << picture.file;
        }
    }
}

TEST(ArtTest, EveryPictureIsAnSvgWithAPixelViewBoxStartingAtTheOrigin) {
    for (const auto& picture : Pictures()) {
        // A file without elements is already reported by the well-formedness test; front() on an
        // empty list would be undefined.
        if (picture.scan.elements.empty()) continue;
        const XmlElement& root = picture.scan.elements.front();
        EXPECT_EQ(root.name, "svg") << picture.file;
        auto viewBox = root.attributes.find("viewBox");
        ASSERT_NE(viewBox, root.attributes.end()) << picture.file;
        std::istringstream in(viewBox->second);
        // Starting values that fail the check below if they are never read: "0 0 64" leaves h at 0
        // and is refused.
        double x = -1, y = -1, w = 0, h = 0;
        in >> x >> y >> w >> h;
        EXPECT_TRUE(x == 0 && y == 0 && w > 0 && h > 0) << picture.file << ": " << viewBox->second;
        EXPECT_EQ(root.attributes.count("width"), 1u) << picture.file;
        EXPECT_EQ(root.attributes.count("height"), 1u) << picture.file;
    }
}

}  // namespace
