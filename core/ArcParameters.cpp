#include "core/ArcParameters.h"

#include <algorithm>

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
    if (count_ == 0 || NameBelow(NameAt(count_ - 1), name))
    {
        return {count_, false};
    }
    std::size_t low = 0;
    std::size_t high = count_ - 1; // the last name is not below name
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
    // Copied first: the texts may be views of these very parameters, which move or go.
    std::string ownName(name);
    std::string ownValue(value);
    Own();
    const auto [index, found] = Locate(ownName);
    auto& pairs = block_->pairs;
    if (found)
    {
        pairs[index].second = std::move(ownValue);
        return false;
    }
    pairs.emplace(pairs.begin() + static_cast<std::ptrdiff_t>(index), std::move(ownName),
                  std::move(ownValue));
    ++count_;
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
    block_->pairs.erase(block_->pairs.begin() + static_cast<std::ptrdiff_t>(index));
    --count_;
    return 1;
}

void ArcParameters::clear()
{
    block_.reset();
    first_ = 0;
    count_ = 0;
}

// A stable sort keeps the parameters of one name in reading order, so the last of each
// run of equal names is the one that counts.
void ArcParameters::SortSpans()
{
    const char* content = block_->content.data();
    Span* const begin = block_->spans.get() + first_;
    Span* const end = begin + count_;
    std::stable_sort(begin, end,
                     [content](const Span& a, const Span& b)
                     { return NameBelow(a.NameIn(content), b.NameIn(content)); });
    std::size_t kept = 0;
    for (const Span* at = begin; at != end; ++at)
    {
        if (at + 1 != end && at->NameIn(content) == (at + 1)->NameIn(content))
        {
            continue;
        }
        begin[kept++] = *at;
    }
    count_ = kept;
}

void ArcParameters::Own()
{
    if (block_ && !block_->fromFile && block_.use_count() == 1)
    {
        return;
    }
    auto own = std::make_shared<Block>();
    own->pairs.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i)
    {
        const auto [name, value] = PairAt(i);
        own->pairs.emplace_back(name, value);
    }
    block_ = std::move(own);
    first_ = 0;
}
