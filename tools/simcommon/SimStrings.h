#pragma once
// The message texts from the program folder, loaded while it lives, for a game whose talk
// looks them up.
class SimStrings {
public:
    SimStrings();
    ~SimStrings();
    SimStrings(const SimStrings&) = delete;
    SimStrings& operator=(const SimStrings&) = delete;
    bool Loaded() const { return m_loaded; }

private:
    bool m_loaded;
};
