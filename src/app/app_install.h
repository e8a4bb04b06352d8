#pragma once

namespace AppInstallManager {

/// Notes the app's version. After a new install or a change of version, resources that were downloaded earlier are
/// given up.
void checkDocumentResources();

}  // namespace AppInstallManager
