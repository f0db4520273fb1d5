#pragma once

class CGlobalData;

// Fills the store with a few records of every kind, deleted and present, without a
// device: the counting rules then read known lists.
//  messages: conversation 1 [present, deleted], 2 [present], 3 [deleted]; contacts
//  1 present, 1 deleted; 2 SMS attachment files. Every other kind with one list: 2
//  present and 1 deleted record (ids 1, 2 present, 3 deleted). WhatsApp like messages,
//  1 attachment; 2 note attachment files; Viber 2, Kik 1 conversation (1 attachment
//  message) and 1 Kik attachment; cookies 2, cache 1; WeChat account 0 with
//  conversations [present, deleted] and [present], account 1 with [deleted].
void fillStore(CGlobalData *store);
void clearStore(CGlobalData *store);
