#pragma once
// The state of the file being written: its tag and name, and what its writer
// keeps from one row, or one step, to the next (the key of the row in hand, the
// contract, bid and law numbers it found, the file's own date window and
// condition). The module makes it afresh for every file it prepares
// (TDmArqs::PrepararArquivo), so nothing a file leaves reaches the next one.
#include <QString>

struct TContextoArquivo
{
    // The file's tag (as the option record's flags name it) and the name it is
    // written under ("ORGAO.XML"; given before the file is prepared).
    QString tag;
    QString nomeXml;

    // The key of the row in hand, as ValidarChaveXmlPai and the findings give it.
    QString chavePrimaria;
    // The file's own condition, date window and entry date, as its query takes them.
    QString filtro;
    QString datIni;
    QString datFim;
    QString dataLanc;
    // Contract and agreement numbers (with their amendments) of the row in hand.
    QString contNumero;
    QString contNumAdit;
    QString convNumero;
    QString convNumAditivo;
    // The bid of the row in hand: its number, modality code, item lot and lot number.
    QString plicNumero;
    QString mlicCodigo;
    QString plicLoteItem;
    QString loteNumeroLote;
    // The laws of the row in hand (the budget-guidelines law; a law's number).
    QString leiLdo;
    QString leiNumero;
    // Further values of the row in hand: a person's CPF/CNPJ, an attachment's
    // file name, the budget unit's court code, a bank account's type.
    QString cpfCnpj;
    QString arqPdf;
    QString unorCodigo;
    QString ccbcoTipo;
    // The file-service notice of the file ("<file> - Utilizando Servidor de
    // Arquivos"), once one of its attachments came from the service.
    QString logServidorArquivos;
};
