#pragma once

#include <QList>
#include <QString>

#include <vector>

struct ContactRecord;

// Answers CGlobalData::FindContactName for many numbers at once: the same result (the
// first contact, in list order, with a stored number that contains the cleaned input or
// is contained in it), exactly, without a walk over every contact per number.
// - "A stored number contains the input": a suffix automaton of all stored numbers (every
//   substring of them is one walk from the start), each state knowing the first contact
//   whose numbers hold its substrings. Linear in the stored text; no hashing, so no
//   collisions to check for.
// - "The input contains a stored number": a prefix tree of the stored numbers with
//   failure links (Aho-Corasick), walked once over the input.
// Built on first use from a copy of the contacts on the loader's thread; holds no
// reference to the store; use one index on one thread. A look-up is a few short walks,
// cheaper than hashing the number: a loader that meets the same numbers again and again
// remembers its answers by the library's own bytes (see the call history).
class ContactNameIndex
{
public:
    explicit ContactNameIndex(const QList<ContactRecord> &contacts);
    QString Find(const QString &number) const;

private:
    static constexpr int kNone = -1;
    static constexpr int kNoContact = 0x7fffffff;

    // States with their outgoing transitions as singly linked edge lists in one pool
    // (numbers use a dozen characters, so a state has few edges and a list is cheap).
    struct Graph
    {
        struct Edge
        {
            ushort c;
            int target;
            int next;
        };
        std::vector<int> firstEdge; // per state
        std::vector<Edge> edges;
        // After Freeze: each state's edges side by side, for look-ups that touch one or
        // two cache lines per step instead of one per edge.
        std::vector<int> begin; // per state, and one past the last
        std::vector<ushort> chars;
        std::vector<int> targets;

        int AddState();
        int Target(int state, ushort c) const; // while building; kNone when absent
        void Set(int state, ushort c, int target);
        void CopyEdges(int from, int to);
        void Freeze();
        int Next(int state, ushort c) const // once frozen; kNone when absent
        {
            const int end = begin[size_t(state) + 1];
            for (int e = begin[size_t(state)]; e < end; ++e)
                if (chars[size_t(e)] == c)
                    return targets[size_t(e)];
            return kNone;
        }
    };

    void Build() const;
    void AddToAutomaton(const QString &stored, int contact) const;
    void AddToTree(const QString &stored, int contact) const;
    void LinkTree() const;
    int Look(const QString &number) const; // contact index, or kNoContact

    QList<ContactRecord> m_contacts;
    mutable bool m_built = false;
    // Suffix automaton: suffix link, longest length and first contact per state.
    mutable Graph m_automaton;
    mutable std::vector<int> m_link;
    mutable std::vector<int> m_length;
    mutable std::vector<int> m_first;
    // Prefix tree: per node the first contact holding a stored number that is a suffix of
    // the node's text, and the node of its longest proper suffix in the tree.
    mutable Graph m_tree;
    mutable std::vector<int> m_ends;
    mutable std::vector<int> m_fail;
};
