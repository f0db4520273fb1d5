/*
 * Captures the id at a valid index (an invalid one clears the list, so get returns null) and
 * returns the record only while its id still matches.
 */
#include "PhotoRecordRef.h"

PhotoRecordRef::PhotoRecordRef(QList<PhotoRecord> *list, int index)
    : m_list(list)
    , m_index(index)
{
    if (m_list && index >= 0 && index < m_list->size())
        m_id = m_list->at(index).m_id;
    else
        m_list = nullptr;
}

PhotoRecord *PhotoRecordRef::get() const
{
    if (!m_list || m_index < 0 || m_index >= m_list->size())
        return nullptr;
    PhotoRecord &record = (*m_list)[m_index];
    return record.m_id == m_id ? &record : nullptr;
}
