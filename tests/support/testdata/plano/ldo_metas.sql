-- The annexes of the exercise's guidelines: the fiscal goals' line 1 and the compared goals'
-- line 1.
INSERT INTO LDO_META (DB, ANO, COD, DESCRICAO, VCRRA, VCSTA, VCRRB, VCSTB, VCRRC, VCSTC) VALUES (3, '@ANO@', 1, 'Receita Total', 1, 2, 3, 4, 5, 6);
INSERT INTO LDO_COMPARADA (DB, ANO, COD, DESCRICAO, VANO1, VANO2, VANO3) VALUES (3, '@ANO@', 1, 'Receita Total', 7, 8, 9);
