#pragma once
// Folders where writing fails for real, for the tests of how the program
// reports a failed save.
//
// PastaCheia: a small tmpfs mounted on a temporary folder (only when the tests
// run as root and the system lets them mount). Files the test needs go in
// first, through path(); Encher() then takes the remaining space with a filler
// kept outside path(), so every later write fails with "No space left on
// device". The file system is unmounted when the object goes.
//
//   fbtest::PastaCheia cheia;
//   if (!cheia.disponivel()) GTEST_SKIP() << cheia.motivo().toStdString();
//   ... write old files into cheia.path() ...
//   ASSERT_TRUE(cheia.Encher());
#include <QString>
#include <QTemporaryDir>

namespace fbtest {

class PastaCheia
{
public:
    explicit PastaCheia(int kilobytes = 256);
    ~PastaCheia();
    PastaCheia(const PastaCheia&) = delete;
    PastaCheia& operator=(const PastaCheia&) = delete;

    bool disponivel() const { return m_montada; }
    // Why there is no such folder here (not root, mounting refused).
    QString motivo() const { return m_motivo; }
    // A folder inside the tmpfs (absolute, no trailing separator).
    QString path() const { return m_pasta; }
    // Fills the file system to the last byte, then gives back `paginasLivres`
    // pages of 4 KiB (a tmpfs counts whole pages: each small file takes one);
    // false when it could not.
    bool Encher(int paginasLivres = 0);

private:
    QTemporaryDir m_ponto;
    QString m_pasta;
    QString m_motivo;
    bool m_montada = false;
};

} // namespace fbtest
