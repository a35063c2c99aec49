// The file layer's safety as one include, for the callers that use several
// of its parts: the folder's file names, whole-file reading, the disk, sets
// of files written together, the rename lock, moving an earlier evening
// aside and the machine's processes. Each part has its own header.
#pragma once

#include "core/files/disk.h"
#include "core/files/file_set.h"
#include "core/files/folder_layout.h"
#include "core/files/processes.h"
#include "core/files/rename_lock.h"
#include "core/files/set_aside.h"
#include "core/files/whole_file.h"
