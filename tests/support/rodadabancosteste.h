// A golden run of the bank files of a layout year: the court folder holds the court's
// bank table as far as the fixtures' banks go (001 and 104; 341 is not in it).
#pragma once

#include "support/rodadagabaritoteste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace fbtest {

class RodadaComTabelaBancos : public RodadaGabarito
{
public:
    RodadaComTabelaBancos(const QString& script, const QString& gabaritos, int ano) : RodadaGabarito(script, gabaritos, ano)
    {
        QFile f(aplic.path() + QStringLiteral("/banco.xml"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0">
  <METADATA><FIELDS><FIELD attrname="BCO_Codigo" fieldtype="string" width="3"/><FIELD attrname="BCO_Nome" fieldtype="string" width="60"/></FIELDS><PARAMS/></METADATA>
  <ROWDATA>
    <ROW BCO_Codigo="001" BCO_Nome="BANCO DO BRASIL"/>
    <ROW BCO_Codigo="104" BCO_Nome="CAIXA ECONOMICA FEDERAL"/>
  </ROWDATA>
</DATAPACKET>
)");
        rodada.ambiente.pathAplic = aplic.path() + QLatin1Char('/');
    }

    // One file `tag` of a load by `Modulo`, the golden of `subpasta` to the byte, without a finding.
    template <class Modulo>
    void conferirArquivoDaCarga(const QString& tipo, const char* mes, const QString& tag, const QString& subpasta)
    {
        rodar<Modulo>(tipo, mes, {tag});
        ASSERT_TRUE(rodada.resultado);
        conferir(subpasta, tag);
        EXPECT_EQ(rodada.achados(), QStringList());
    }

    bool existe(const QString& nome) const { return QFile::exists(rodada.saida + nome); }
    // A file the run wrote beside its packets (empty when there is none).
    QByteArray pdf(const QString& nome) const
    {
        QFile f(rodada.saida + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir aplic;
};

// The bank-file run of the exercise `Ano` over the fixture `Script` of the year's folder `Pasta`
// (ending in "/"), whose goldens it holds.
template <int Ano, const QString& Pasta, const char* Script>
class RodadaBancosDoAno : public RodadaComTabelaBancos
{
public:
    RodadaBancosDoAno() : RodadaComTabelaBancos(Pasta + QString::fromLatin1(Script), Pasta, Ano) {}
};

} // namespace fbtest
