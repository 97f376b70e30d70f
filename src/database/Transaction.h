#pragma once
// The one way to group changes: "begin" when the scope starts, "commit" when
// the scope calls Commit(). Inside a transaction that is already open the
// scope joins it and leaves its end to the owner. A scope left without its
// commit (an exception, an early return) rolls the transaction back, so the
// next "begin" of the program always works; the library then forgets every row
// it cached meanwhile (DBInterface::CacheGeneration).

class DBInterface;

class Transaction {
 public:
  explicit Transaction(DBInterface& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  // Runs "commit" through the runner (a failure shows its box and throws).
  // Does nothing for a joined scope, or when SQLite has already ended the
  // transaction itself.
  void Commit();

 private:
  DBInterface& db_;
  bool owner_;
  bool committed_ = false;
};
