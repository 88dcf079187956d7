#pragma once

#include "settings/preference_store.h"

#include <QCoroTask>

#include <memory>

namespace korvane {

// Where a lasting access grant for a folder the user picked would be recorded
// on a platform that needs one. Desktop file systems need none.
class BookmarkService {
public:
    explicit BookmarkService(std::shared_ptr<PreferenceStore> preferences);

    // Records nothing; false says no grant was stored. Callers ignore it.
    QCoro::Task<bool> saveBookmark();

private:
    std::shared_ptr<PreferenceStore> m_preferences;
};

} // namespace korvane
