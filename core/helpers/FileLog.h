#pragma once
#include <string>

#include "core/singletons/Singleton.h"

// The holder of the log file's place: "log.txt" in the persistent data folder. Writing to it
// is switched off in this build.
class FileLog : public Singleton<FileLog> {
public:
    FileLog();

    std::string fileUrl;

    void WriteLog(const std::string&) {}
};
