#include "core/helpers/FileLog.h"

#include "platform/engine/Application.h"

FileLog::FileLog() : fileUrl(engine::Application::persistentDataPath() + "/log.txt") {}
