#pragma once

// Reads files of the older database engine read-only through libmdb.

namespace kv {

// Makes apneImportKilde() read the older engine's files.
void installerJetLeser();

} // namespace kv
