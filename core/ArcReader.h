#pragma once

#include "core/ArcNode.h"

#include <cstddef>
#include <string>
#include <string_view>

// Reads the plain content of an .arc file into the children of a root in one pass over
// the bytes, as the grammar reads: between tokens it collects a keyword, acts on it, and
// reads the text that keyword introduces (an element name, a parameter name or value)
// up to the next keyword byte.
class ArcReader
{
public:
    // A reader of plain content that appends the elements it reads to root's children.
    ArcReader(std::string_view plain, ArcNode& root) : plain_(plain), root_(root), current_(&root)
    {
    }

    // Reads to the end of the content, or to the first syntax error; false after an error.
    bool Read();
    // Where and why reading stopped, after Read returned false.
    const ArcNode::ParseError& Error() const { return error_; }
    // How the content ended, after Read returned true.
    ArcNode::ParseEnd End() const;

private:
    // The six keywords, and anything else found between tokens.
    enum class Keyword
    {
        OpenElement,
        EndOfHeader,
        CloseElement,
        ParameterName,
        ParameterValue,
        ParameterEnd,
        Unrecognized
    };

    // Moves past the keyword bytes at the reading position, at most a keyword's length,
    // and tells which keyword they are.
    Keyword CollectKeyword();
    // Acts on a keyword that starts at offset; false when it breaks the grammar.
    bool ActOn(Keyword keyword, std::size_t offset);
    // The run of non-keyword bytes at the reading position; reading moves past it.
    std::string_view ReadText();
    // An open element keyword in place: reads the name and makes the element current.
    void OpenElement();
    // A close element keyword: the parent of the current element becomes current.
    void CloseElement();
    // A parameter end keyword: stores the parameter gathered so far, inside a header.
    void EndParameter();
    // Records the error; always false.
    bool Fail(const char* message, std::size_t offset);

    std::string_view plain_;
    ArcNode& root_;
    ArcNode* current_;
    std::size_t position_ = 0;
    // Between an open element keyword and the end of that element's header.
    bool inHeader_ = false;
    // The parameter being read. A repeated name or value keyword continues its text.
    std::string parameterName_;
    std::string parameterValue_;
    // The keyword collected at the very end of the content, which is never acted on.
    Keyword lastKeyword_ = Keyword::Unrecognized;
    // The content ends with keyword bytes that make no whole keyword.
    bool keywordCutShort_ = false;
    // An element name that ran to the end of the content, so no element was made of it.
    bool nameCutShort_ = false;
    std::string cutName_;
    bool anyElement_ = false;
    ArcNode::ParseError error_;
};
