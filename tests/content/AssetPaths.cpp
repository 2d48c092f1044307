/*
 * Gathers asset paths from three places, the game's source text, a list file and the built folder
 * on disk, and compares them. Each source yields AssetReference entries holding a path with
 * forward slashes and the place it came from. MissingAssets and UnlistedAssets then turn such
 * entries into a report that is empty when nothing is wrong, so a test can compare it with "".
 * Source text goes through SourceScanner, a small hand-written lexer that moves one token or
 * character at a time. Disk lookups for assets are relative to the working directory, while the
 * source scan starts from the root it is given.
 */
#include "AssetPaths.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace
{

// The folders that hold the game's code.
constexpr std::array<const char*, 7> kGameFolders = {"core",   "entity", "gui",   "world",
                                                     "combat", "menus",  "editor"};

// Accepts both slashes because Record asks before the path is normalized. Only the start counts,
// so "not/assets/x.png" is no asset.
bool IsAssetPath(std::string_view text)
{
    return text.starts_with("assets/") || text.starts_with("assets\\");
}

// Walks C++ source text, skipping comments and character literals and collecting string
// literals. Keeps the line count as it goes.
class SourceScanner
{
public:
    // Keeps a view, not a copy: the text must outlive the scanner.
    explicit SourceScanner(std::string_view source) : source(source) {}

    // Ends because each Step moves forward by at least one character.
    std::vector<AssetLiteral> Run()
    {
        while (at < source.size())
        {
            Step();
        }
        return found;
    }

private:
    // Returns '\0' past the end, so looking ahead needs no bounds check by the caller.
    char Peek(std::size_t ahead = 0) const
    {
        return at + ahead < source.size() ? source[at + ahead] : '\0';
    }

    // Position and line change only here, which keeps them in step. The caller must make sure that
    // the end is not reached yet; SkipCount does that check itself.
    void Advance()
    {
        line += source[at] == '\n' ? 1 : 0;
        ++at;
    }

    // Consumes one comment, one literal or one other character. A raw string has to be recognized
    // at its R, because once the quote is reached it would be read as an ordinary string.
    void Step()
    {
        const char c = Peek();
        if (c == '/' && Peek(1) == '/')
        {
            while (at < source.size() && Peek() != '\n')
            {
                Advance();
            }
        }
        else if (c == '/' && Peek(1) == '*')
        {
            Advance();
            Advance();
            while (at < source.size() && !(Peek() == '*' && Peek(1) == '/'))
            {
                Advance();
            }
            SkipCount(2);
        }
        else if (c == 'R' && Peek(1) == '"' && !IsIdentifierChar(PreviousChar()))
        {
            RawString();
        }
        else if (c == '"')
        {
            QuotedString();
        }
        else if (c == '\'' && !IsDigit(PreviousChar()))
        {
            // A quote right after a digit, as in 1'000, is a digit separator and does not get
            // here; taken as a literal it would swallow the code behind it.
            CharacterLiteral();
        }
        else
        {
            Advance();
        }
    }

    char PreviousChar() const { return at > 0 ? source[at - 1] : '\0'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsIdentifierChar(char c)
    {
        return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }

    void SkipCount(std::size_t count)
    {
        for (std::size_t i = 0; i < count && at < source.size(); ++i)
        {
            Advance();
        }
    }

    // Takes the line of the opening quote from the caller, since the current line may have moved
    // on by the time a multi-line raw string is complete.
    void Record(int startLine, const std::string& text)
    {
        if (IsAssetPath(text))
        {
            found.push_back({startLine, NormalizeAssetPath(text)});
        }
    }

    void QuotedString()
    {
        const int startLine = line;
        Advance();
        std::string text;
        // A newline also ends the literal, so an unclosed quote spoils no more than its own line.
        while (at < source.size() && Peek() != '"' && Peek() != '\n')
        {
            // A backslash as the very last character of the text has nothing to escape and is kept
            // as it is.
            if (Peek() == '\\' && at + 1 < source.size())
            {
                Advance();
                // A backslash escape: \\ and \" stand for the character itself; other
                // escapes cannot occur in a path and are kept as written.
                if (Peek() != '\\' && Peek() != '"')
                {
                    text += '\\';
                }
            }
            // Adds the character behind an escape without testing it against the loop condition,
            // which is why \" does not end the literal.
            text += Peek();
            Advance();
        }
        SkipCount(1);
        Record(startLine, text);
    }

    // For R"x(assets/raw.ogg)x" the delimiter is x and the closing text is )x", so 14 + 3
    // characters are skipped after the parenthesis. Backslashes are taken literally. Without a
    // closing text the rest of the source becomes the literal.
    void RawString()
    {
        const int startLine = line;
        SkipCount(2);
        std::string delimiter;
        while (at < source.size() && Peek() != '(')
        {
            delimiter += Peek();
            Advance();
        }
        SkipCount(1);
        const std::string closing = ")" + delimiter + "\"";
        const std::size_t end = source.find(closing, at);
        const std::size_t stop = end == std::string_view::npos ? source.size() : end;
        const std::string text(source.substr(at, stop - at));
        SkipCount(stop - at + closing.size());
        Record(startLine, text);
    }

    void CharacterLiteral()
    {
        Advance();
        while (at < source.size() && Peek() != '\'' && Peek() != '\n')
        {
            // An escape is skipped as a pair, so the middle quote of '\'' does not end the
            // literal.
            SkipCount(Peek() == '\\' ? 2 : 1);
        }
        SkipCount(1);
    }

    std::string_view source;
    std::size_t at = 0;
    int line = 1;
    std::vector<AssetLiteral> found;
};

} // namespace

std::string NormalizeAssetPath(std::string_view path)
{
    std::string normalized(path);
    std::replace(normalized.begin(), normalized.end(), '\\', '/');
    return normalized;
}

std::vector<AssetLiteral> FindAssetLiterals(std::string_view source)
{
    return SourceScanner(source).Run();
}

// A folder that does not exist contributes nothing. An asset named in several places appears once
// for each, so a report shows every place to correct.
std::vector<AssetReference> ScanGameSources(const std::filesystem::path& sourceRoot)
{
    std::vector<AssetReference> references;
    for (const char* folder : kGameFolders)
    {
        for (const char* extension : {".cpp", ".h"})
        {
            for (const std::filesystem::path& file :
                 FilesWithExtension(sourceRoot / folder, extension))
            {
                const std::string relative =
                    std::filesystem::relative(file, sourceRoot).generic_string();
                for (const AssetLiteral& literal : FindAssetLiterals(ReadTestFile(file.string())))
                {
                    references.push_back(
                        {literal.path, relative + ":" + std::to_string(literal.line)});
                }
            }
        }
    }
    return references;
}

std::vector<AssetReference> ReadAssetList(const std::filesystem::path& listFile)
{
    std::vector<AssetReference> references;
    std::istringstream lines(ReadTestFile(listFile.string()));
    std::string text;
    // Counts skipped lines too, so the origin matches the line shown in an editor.
    for (int line = 1; std::getline(lines, text); ++line)
    {
        // Must come before the blank-line test: with Windows line endings a blank line arrives as
        // a lone '\r', and a path would otherwise keep it and match no file.
        if (!text.empty() && text.back() == '\r')
        {
            text.pop_back();
        }
        if (text.empty() || text.front() == '#')
        {
            continue;
        }
        references.push_back(
            {NormalizeAssetPath(text), listFile.filename().string() + ":" + std::to_string(line)});
    }
    return references;
}

// The closing slash decides what is looked for, so a folder written without it is reported as
// missing.
std::string MissingAssets(const std::vector<AssetReference>& references)
{
    std::string missing;
    for (const AssetReference& reference : references)
    {
        const bool isFolder = reference.path.ends_with('/');
        const bool present = isFolder ? std::filesystem::is_directory(reference.path)
                                      : std::filesystem::is_regular_file(reference.path);
        if (!present)
        {
            missing += reference.path + " (named at " + reference.origin + ")\n";
        }
    }
    return missing;
}

// An entry without a closing slash matches only itself. Listing "assets/levels/one.arc" therefore
// does not cover a reference to the folder "assets/levels/".
std::string UnlistedAssets(const std::vector<AssetReference>& references,
                           const std::vector<AssetReference>& manifest)
{
    std::string unlisted;
    for (const AssetReference& reference : references)
    {
        const bool listed = std::any_of(manifest.begin(), manifest.end(),
                                        [&](const AssetReference& entry)
                                        {
                                            return reference.path == entry.path ||
                                                   (entry.path.ends_with('/') &&
                                                    reference.path.starts_with(entry.path));
                                        });
        if (!listed)
        {
            unlisted += reference.path + " (named at " + reference.origin + ")\n";
        }
    }
    return unlisted;
}

std::vector<AssetReference> BuiltAssetFiles()
{
    std::vector<AssetReference> files;
    std::error_code error;
    // With the error code a missing folder gives an empty loop instead of an exception, and
    // callers see an empty list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("assets", error))
    {
        if (entry.is_regular_file())
        {
            files.push_back({entry.path().generic_string(), "the build"});
        }
    }
    // Directory iteration has no defined order; sorting keeps failure reports the same from run to
    // run.
    std::sort(files.begin(), files.end(),
              [](const AssetReference& a, const AssetReference& b) { return a.path < b.path; });
    return files;
}

std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& folder,
                                                      std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
    {
        // The comparison is exact, dot and letter case included.
        if (entry.is_regular_file() && entry.path().extension() == extension)
        {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}
