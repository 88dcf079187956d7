#pragma once

#include <QString>

namespace korvane {

// The user's standard folders as the platform reports them.
class StandardFolders {
public:
    virtual ~StandardFolders() = default;
    // Throws Error when the platform reports none.
    virtual QString documentsPath() const;
    virtual QString temporaryPath() const;
};

} // namespace korvane
