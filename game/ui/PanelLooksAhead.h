#pragma once
#include <string>
#include <vector>

// The pictures of a panel template's fixed-size images (a card centred on the screen and what sits
// on it), made ahead on the workers while the panel is still shut, at the size they take on a canvas
// scaled by `scale`: the panel opened later (the game-over card) finds them ready, where each would
// otherwise be made in the frame it opens.
class PanelLooksAhead {
public:
    PanelLooksAhead(const std::string& panelPath, float scale);
    // Asked again and again while the panel may open: what is asked again is kept ready, not made again.
    void Ask() const;

private:
    struct Picture {
        std::string sprite;
        int width = 0;
        int height = 0;
    };
    std::vector<Picture> pictures_;
};
