// A writer that is stopped in the middle of a transaction, as an engine (or a
// computer) that stops during a save: it inserts rows into table t of the
// given database inside one transaction with a tiny page cache, so that
// changed pages reach the database file before the commit, prints "enmig"
// and waits to be killed. What it leaves is a hot rollback journal beside a
// database file that holds half a transaction.
//
// With "--hold" first it only takes the database's exclusive lock (as another
// program in the middle of a write does), prints "enmig" and waits: every
// other reader then gets "database is locked" until it is killed.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char* argv[])
{
    const bool hold = argc == 3 && std::string(argv[1]) == "--hold";
    if (argc != 2 && !hold) {
        std::fprintf(stderr, "us: interrupted_writer [--hold] <base de dades>\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[argc - 1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    const std::string filler(400, 'x');
    std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN IMMEDIATE;";
    if (hold) {
        sql = "BEGIN EXCLUSIVE;";
    } else {
        for (int i = 0; i < 400; ++i) sql += "INSERT INTO t (v) VALUES ('no desat " + filler + "');";
        sql += "UPDATE t SET v = 'trepitjat' WHERE v NOT LIKE 'no desat%';";
    }
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", error ? error : "error");
        return 1;
    }
    std::printf("enmig\n");
    std::fflush(stdout);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(60));
}
