#pragma once
// A progress display that writes down what a run showed: the file list rows,
// labels, counters and SQL. Used by the headless run and by tests.
#include "generation/framework/progressogeracao.h"

#include <QList>
#include <QStringList>

class TGravadorProgresso : public IProgressoGeracao
{
public:
    struct Linha
    {
        QString arquivo;
        QString tipoArquivo;
        int imagem = 0;
        bool concluida = false;
        TLinhaArquivoConcluido dados;
    };

    QList<Linha> linhas;
    QStringList labTotal, labParcial, labContaErros;
    QStringList sql;
    QStringList arquivosDaFalha; // what a failed run said it left in the folder
    int parcialTotal = 0, parcialFeito = 0;
    QList<int> parciaisIniciados; // every total the rows bar was given
    int totalFeito = 0;
    bool totalConcluido = false;
    int limpezas = 0;

    void LimparArquivos() override
    {
        linhas.clear();
        ++limpezas;
    }
    int AdicionarArquivo(const QString& arquivo, const QString& tipoArquivo, int imagem) override
    {
        linhas.append({arquivo, tipoArquivo, imagem, false, {}});
        return int(linhas.size()) - 1;
    }
    void ConcluirArquivo(int linha, const TLinhaArquivoConcluido& dados) override
    {
        if (linha < 0 || linha >= linhas.size())
            return;
        linhas[linha].concluida = true;
        linhas[linha].dados = dados;
        linhas[linha].imagem = dados.imagem;
    }
    void LabTotal(const QString& texto) override { labTotal << texto; }
    void LabParcial(const QString& texto) override { labParcial << texto; }
    void LabContaErros(const QString& texto) override { labContaErros << texto; }
    void ProgParcialIniciar(int total) override
    {
        parcialTotal = total;
        parcialFeito = 0;
        parciaisIniciados << total;
    }
    void ProgParcialAvancar() override { ++parcialFeito; }
    void ProgTotalAvancar() override { ++totalFeito; }
    void ProgTotalConcluir() override { totalConcluido = true; }
    void AnexarSql(const QString& texto) override { sql << texto; }
    void ProcessarEventos() override {}
    void ArquivosDaFalhaNaPasta(const QStringList& arquivos) override { arquivosDaFalha = arquivos; }

    const Linha* Buscar(const QString& arquivo) const
    {
        for (const Linha& l : linhas)
            if (l.arquivo == arquivo)
                return &l;
        return nullptr;
    }
};
