#include "ContactNameIndex.h"

#include "GlobalData.h"
#include "ScanRecords.h"

#include <QVarLengthArray>

#include <algorithm>

int ContactNameIndex::Graph::AddState()
{
    firstEdge.push_back(kNone);
    return int(firstEdge.size()) - 1;
}

int ContactNameIndex::Graph::Target(int state, ushort c) const
{
    for (int e = firstEdge[size_t(state)]; e != kNone; e = edges[size_t(e)].next)
        if (edges[size_t(e)].c == c)
            return edges[size_t(e)].target;
    return kNone;
}

void ContactNameIndex::Graph::Set(int state, ushort c, int target)
{
    for (int e = firstEdge[size_t(state)]; e != kNone; e = edges[size_t(e)].next) {
        if (edges[size_t(e)].c == c) {
            edges[size_t(e)].target = target;
            return;
        }
    }
    edges.push_back(Edge{c, target, firstEdge[size_t(state)]});
    firstEdge[size_t(state)] = int(edges.size()) - 1;
}

void ContactNameIndex::Graph::CopyEdges(int from, int to)
{
    for (int e = firstEdge[size_t(from)]; e != kNone; e = edges[size_t(e)].next) {
        const Edge edge = edges[size_t(e)]; // push_back may move the pool
        edges.push_back(Edge{edge.c, edge.target, firstEdge[size_t(to)]});
        firstEdge[size_t(to)] = int(edges.size()) - 1;
    }
}

void ContactNameIndex::Graph::Freeze()
{
    begin.assign(firstEdge.size() + 1, 0);
    chars.resize(edges.size());
    targets.resize(edges.size());
    int at = 0;
    for (size_t s = 0; s < firstEdge.size(); ++s) {
        begin[s] = at;
        for (int e = firstEdge[s]; e != kNone; e = edges[size_t(e)].next) {
            chars[size_t(at)] = edges[size_t(e)].c;
            targets[size_t(at)] = edges[size_t(e)].target;
            ++at;
        }
    }
    begin[firstEdge.size()] = at;
    std::vector<int>().swap(firstEdge);
    std::vector<Edge>().swap(edges);
}

ContactNameIndex::ContactNameIndex(const QList<ContactRecord> &contacts)
    : m_contacts(contacts)
{ }

void ContactNameIndex::Build() const
{
    m_built = true;
    int characters = 0;
    for (const ContactRecord &contact : m_contacts)
        for (const QString &stored : contact.m_numbers)
            characters += stored.size();
    // A suffix automaton has at most two states and three transitions per character.
    m_automaton.firstEdge.reserve(size_t(2 * characters + 1));
    m_automaton.edges.reserve(size_t(3 * characters));
    m_link.reserve(size_t(2 * characters + 1));
    m_length.reserve(size_t(2 * characters + 1));
    m_first.reserve(size_t(2 * characters + 1));
    m_tree.firstEdge.reserve(size_t(characters + 1));
    m_tree.edges.reserve(size_t(characters));
    m_ends.reserve(size_t(characters + 1));

    m_automaton.AddState();
    m_link.push_back(kNone);
    m_length.push_back(0);
    m_first.push_back(kNoContact);
    m_tree.AddState();
    m_ends.push_back(kNoContact);
    for (int c = 0; c < m_contacts.size(); ++c) {
        for (const QString &stored : m_contacts.at(c).m_numbers) {
            if (stored.isEmpty())
                continue; // an empty stored number matches nothing
            AddToAutomaton(stored, c);
            AddToTree(stored, c);
        }
    }
    // A state's substrings also end wherever the states linking to it end: hand the first
    // contact up the suffix links, longest states first.
    int longest = 0;
    for (const int length : m_length)
        longest = std::max(longest, length);
    std::vector<int> start(size_t(longest) + 2, 0); // counting sort by length
    for (const int length : m_length)
        ++start[size_t(longest - length) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<int> order(m_length.size());
    for (size_t s = 0; s < m_length.size(); ++s)
        order[size_t(start[size_t(longest - m_length[s])]++)] = int(s);
    for (const int s : order) {
        const int link = m_link[size_t(s)];
        if (link != kNone)
            m_first[size_t(link)] = std::min(m_first[size_t(link)], m_first[size_t(s)]);
    }
    m_automaton.Freeze();
    m_tree.Freeze();
    LinkTree();
    std::vector<int>().swap(m_link);
    std::vector<int>().swap(m_length);
}

// The generalized suffix automaton, one character at a time; each prefix of the stored
// number ends in the state marked with the contact.
void ContactNameIndex::AddToAutomaton(const QString &stored, int contact) const
{
    auto newState = [this](int length) {
        m_link.push_back(kNone);
        m_length.push_back(length);
        m_first.push_back(kNoContact);
        return m_automaton.AddState();
    };
    auto clone = [&](int from, int length) {
        const int copy = newState(length);
        m_link[size_t(copy)] = m_link[size_t(from)];
        m_automaton.CopyEdges(from, copy);
        return copy;
    };
    int last = 0;
    for (const QChar character : stored) {
        const ushort c = character.unicode();
        const int length = m_length[size_t(last)] + 1;
        int next = m_automaton.Target(last, c);
        if (next != kNone) {
            // This text is already a substring of an earlier number.
            if (m_length[size_t(next)] != length) {
                const int copy = clone(next, length);
                for (int p = last; p != kNone && m_automaton.Target(p, c) == next; p = m_link[size_t(p)])
                    m_automaton.Set(p, c, copy);
                m_link[size_t(next)] = copy;
                next = copy;
            }
        } else {
            next = newState(length);
            int p = last;
            for (; p != kNone && m_automaton.Target(p, c) == kNone; p = m_link[size_t(p)])
                m_automaton.Set(p, c, next);
            if (p == kNone)
                m_link[size_t(next)] = 0;
            else {
                const int q = m_automaton.Target(p, c);
                if (m_length[size_t(p)] + 1 == m_length[size_t(q)])
                    m_link[size_t(next)] = q;
                else {
                    const int copy = clone(q, m_length[size_t(p)] + 1);
                    for (; p != kNone && m_automaton.Target(p, c) == q; p = m_link[size_t(p)])
                        m_automaton.Set(p, c, copy);
                    m_link[size_t(q)] = copy;
                    m_link[size_t(next)] = copy;
                }
            }
        }
        m_first[size_t(next)] = std::min(m_first[size_t(next)], contact);
        last = next;
    }
}

// Breadth first, so a node's suffix is done before the node: a node ends every stored
// number its suffix ends.
void ContactNameIndex::LinkTree() const
{
    m_fail.assign(m_ends.size(), 0);
    std::vector<int> queue;
    queue.reserve(m_ends.size());
    queue.push_back(0);
    for (size_t at = 0; at < queue.size(); ++at) {
        const int node = queue[at];
        const int end = m_tree.begin[size_t(node) + 1];
        for (int e = m_tree.begin[size_t(node)]; e < end; ++e) {
            const ushort c = m_tree.chars[size_t(e)];
            const int child = m_tree.targets[size_t(e)];
            int fail = 0;
            for (int f = node; f != 0;) {
                f = m_fail[size_t(f)];
                const int next = m_tree.Next(f, c);
                if (next != kNone) {
                    fail = next;
                    break;
                }
            }
            m_fail[size_t(child)] = fail;
            m_ends[size_t(child)] = std::min(m_ends[size_t(child)], m_ends[size_t(fail)]);
            queue.push_back(child);
        }
    }
}

void ContactNameIndex::AddToTree(const QString &stored, int contact) const
{
    int node = 0;
    for (const QChar character : stored) {
        int next = m_tree.Target(node, character.unicode());
        if (next == kNone) {
            next = m_tree.AddState();
            m_ends.push_back(kNoContact);
            m_tree.Set(node, character.unicode(), next);
        }
        node = next;
    }
    m_ends[size_t(node)] = std::min(m_ends[size_t(node)], contact);
}

QString ContactNameIndex::Find(const QString &number) const
{
    const int contact = Look(number);
    return contact == kNoContact ? QString() : m_contacts.at(contact).m_name;
}

int ContactNameIndex::Look(const QString &number) const
{
    if (!m_built)
        Build();
    // cleanContactNumber without building a string.
    QVarLengthArray<ushort, 64> input;
    for (const QChar character : number)
        if (character != QChar(0x00A0) && character != QLatin1Char(' ') && character != QLatin1Char('-'))
            input.append(character.unicode());
    // Nothing left to compare: an empty input would "contain" in every number.
    if (input.isEmpty())
        return kNoContact;
    // A stored number that contains the input.
    int state = 0;
    for (int i = 0; i < input.size() && state != kNone; ++i)
        state = m_automaton.Next(state, input[i]);
    int best = state == kNone ? kNoContact : m_first[size_t(state)];
    // A stored number that the input contains: it ends where the input's walk is.
    int node = 0;
    for (const ushort c : input) {
        int next = m_tree.Next(node, c);
        while (next == kNone && node != 0) {
            node = m_fail[size_t(node)];
            next = m_tree.Next(node, c);
        }
        node = next == kNone ? 0 : next;
        best = std::min(best, m_ends[size_t(node)]);
    }
    return best;
}
