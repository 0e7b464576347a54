/*
 * Finds, reads and writes files for tests, throwing when one cannot be opened or written, and
 * feeds bytes to an archive in small pieces.
 */
#include "support/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

std::filesystem::path TestDataPath(std::string_view name)
{
    // Looked for beside the executable, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-data" / name;
}

Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::filesystem::path& path, ByteView bytes)
{
    std::ofstream file(path, std::ios::binary);
    // Flushed here because the stream's destructor would swallow a late write error.
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path.string());
}

CArchive::ByteSource Trickle(ByteView bytes, std::size_t piece)
{
    return [bytes, piece](char* buffer, std::size_t size) mutable {
        // Given a large enough buffer, ten bytes in pieces of 4 come as 4, 4, 2 and then 0.
        const std::size_t given = std::min({size, piece, bytes.size()});
        std::ranges::copy(bytes.substr(0, given), buffer);
        bytes.remove_prefix(given);
        return given;
    };
}
