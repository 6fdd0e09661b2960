-- The accounting product's budget decrees and budget parameters, as far as the
-- decree file reads them.



