#include "core/ArcParameters.h"

#include <algorithm>
#include <functional>

namespace
{

// A block is rebuilt without the texts no parameter uses any more once those are most
// of it, but never for less than this many bytes.
constexpr std::size_t kMinimumRebuild = 256;

// True when name a comes before name b in ascending byte order, the order of std::string.
// Names mostly differ in their first bytes, so a plain loop beats a library call.
bool NameBelow(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
    {
        if (a[i] != b[i])
        {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
    }
    return a.size() < b.size();
}

} // namespace

ArcParameters::ArcParameters(std::initializer_list<value_type> pairs)
{
    for (const auto& [name, value] : pairs)
    {
        insert_or_assign(name, value);
    }
}

// Files are written with sorted parameters, so a name above the last one is the usual
// case when a tree is built in file order, and is answered without a search.
std::pair<std::size_t, bool> ArcParameters::Locate(std::string_view name) const
{
    const std::size_t count = spans_.size();
    if (count == 0 || NameBelow(NameAt(count - 1), name))
    {
        return {count, false};
    }
    std::size_t low = 0;
    std::size_t high = count - 1; // the last name is not below name
    while (low < high)
    {
        const std::size_t middle = low + (high - low) / 2;
        if (NameBelow(NameAt(middle), name))
        {
            low = middle + 1;
        }
        else
        {
            high = middle;
        }
    }
    return {low, NameAt(low) == name};
}

ArcParameters::const_iterator ArcParameters::find(std::string_view name) const
{
    const auto [index, found] = Locate(name);
    return found ? const_iterator(this, index) : end();
}

bool ArcParameters::insert_or_assign(std::string_view name, std::string_view value)
{
    // Texts of these very parameters would move or go: they are copied out first.
    std::string nameCopy;
    std::string valueCopy;
    if (InTexts(name))
    {
        nameCopy.assign(name);
        name = nameCopy;
    }
    if (InTexts(value))
    {
        valueCopy.assign(value);
        value = valueCopy;
    }
    Own();
    const auto [index, found] = Locate(name);
    if (found)
    {
        Span& span = spans_[index];
        const std::size_t replaced = span.valueSize;
        span.valueOffset = AppendText(value);
        span.valueSize = value.size();
        Discard(replaced);
        return false;
    }
    Span span;
    span.nameOffset = AppendText(name);
    span.nameSize = name.size();
    span.valueOffset = AppendText(value);
    span.valueSize = value.size();
    spans_.insert(spans_.begin() + static_cast<std::ptrdiff_t>(index), span);
    return true;
}

std::size_t ArcParameters::erase(std::string_view name)
{
    const auto [index, found] = Locate(name);
    if (!found)
    {
        return 0;
    }
    Own();
    const std::size_t removed = spans_[index].nameSize + spans_[index].valueSize;
    spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(index));
    Discard(removed);
    return 1;
}

void ArcParameters::clear()
{
    content_.reset();
    text_.clear();
    spans_.clear();
    unusedBytes_ = 0;
}

void ArcParameters::AssignFromContent(std::shared_ptr<const std::string> content,
                                      std::span<const Span> spans)
{
    content_ = std::move(content);
    text_.clear();
    unusedBytes_ = 0;
    spans_.assign(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans_.size(); ++i)
    {
        if (!NameBelow(NameAt(i - 1), NameAt(i)))
        {
            SortSpans();
            return;
        }
    }
}

// A stable sort keeps the parameters of one name in reading order, so the last of each
// run of equal names is the one that counts.
void ArcParameters::SortSpans()
{
    const char* texts = Texts();
    const auto nameOf = [texts](const Span& span)
    { return std::string_view(texts + span.nameOffset, span.nameSize); };
    std::stable_sort(spans_.begin(), spans_.end(),
                     [&nameOf](const Span& a, const Span& b)
                     { return NameBelow(nameOf(a), nameOf(b)); });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i)
    {
        if (i + 1 < spans_.size() && nameOf(spans_[i]) == nameOf(spans_[i + 1]))
        {
            continue;
        }
        spans_[kept++] = spans_[i];
    }
    spans_.resize(kept);
}

bool ArcParameters::InTexts(std::string_view text) const
{
    const std::less<const char*> before;
    const char* begin = Texts();
    const char* end = begin + (content_ ? content_->size() : text_.size());
    return !text.empty() && !before(text.data(), begin) && before(text.data(), end);
}

void ArcParameters::Own()
{
    if (!content_)
    {
        return;
    }
    std::string own;
    for (Span& span : spans_)
    {
        const std::size_t nameOffset = own.size();
        own.append(content_->data() + span.nameOffset, span.nameSize);
        const std::size_t valueOffset = own.size();
        own.append(content_->data() + span.valueOffset, span.valueSize);
        span.nameOffset = nameOffset;
        span.valueOffset = valueOffset;
    }
    text_ = std::move(own);
    content_.reset();
    unusedBytes_ = 0;
}

std::size_t ArcParameters::AppendText(std::string_view text)
{
    const std::size_t offset = text_.size();
    text_.append(text);
    return offset;
}

void ArcParameters::Discard(std::size_t bytes)
{
    unusedBytes_ += bytes;
    if (unusedBytes_ < kMinimumRebuild || unusedBytes_ * 2 < text_.size())
    {
        return;
    }
    std::string rebuilt;
    rebuilt.reserve(text_.size() - unusedBytes_);
    for (Span& span : spans_)
    {
        const std::size_t nameOffset = rebuilt.size();
        rebuilt.append(text_, span.nameOffset, span.nameSize);
        const std::size_t valueOffset = rebuilt.size();
        rebuilt.append(text_, span.valueOffset, span.valueSize);
        span.nameOffset = nameOffset;
        span.valueOffset = valueOffset;
    }
    text_ = std::move(rebuilt);
    unusedBytes_ = 0;
}
