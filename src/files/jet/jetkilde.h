#pragma once

// Reads files of the Jet/Access format (.mdb-style) read-only through libmdb.

namespace kv {

// Makes apneImportKilde() read Jet/Access files.
void installerJetLeser();

} // namespace kv
