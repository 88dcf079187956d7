/*
 * Takes shared ownership of the preference store; saveBookmark() finishes without ever suspending.
 */
#include "bookmark_service.h"

namespace korvane {

BookmarkService::BookmarkService(std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences))
{
}

QCoro::Task<bool> BookmarkService::saveBookmark()
{
    co_return false;
}

} // namespace korvane
