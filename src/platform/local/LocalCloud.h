// Where the stand-ins of the accounts and the file store keep what a real backend keeps on its servers.
#pragma once

#include <string>

namespace lf {

// The setting "standIns.fileStore.folder", so that several data folders can share one; else inside the data folder.
std::string LocalCloudFolder();

}  // namespace lf
