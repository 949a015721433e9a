/*
 * Hands the password configured at build time to callers as a view.
 */
#include "refdata/TableArchivePassword.h"

std::string_view TableArchivePassword() { return WHISK_TABLE_ARCHIVE_PASSWORD; }
