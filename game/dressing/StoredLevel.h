#pragma once

// The level being played, as the level run stored it; the dressing reads it once before its first frame.
class StoredLevel {
public:
    static int Read();
};
