#pragma once
// A silent sound output that notes every song started and every stop asked of it from outside.
#include "veklib/platform/Song.h"
#include "veklib/platform/null/NullSoundManager.h"

#include <string>
#include <vector>

class SongLog : public NullSoundManager {
public:
    void PlayStream(Song* song) override
    {
        log.push_back(song ? "song " + std::to_string(song->GetNumber()) : "song none");
        m_bStarting = true;
        NullSoundManager::PlayStream(song);
        m_bStarting = false;
    }
    void StopStream() override
    {
        if (!m_bStarting)
            log.push_back("stop");
        NullSoundManager::StopStream();
    }
    std::vector<std::string> log;

private:
    bool m_bStarting = false;
};
